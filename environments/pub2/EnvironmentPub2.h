#pragma once
// The second pub, without player input but the bubbles and the next button: after the opening bubbles
// Sharon kisses the boy; the after-kiss bubbles play, and Sharon steps back 8 s after the kiss whatever
// happens meanwhile; when those bubbles close James and the doll (her place's DollMover, whose first
// child is the carried doll) run to new places, the chase's bubbles start 1.25 x Game.DollMoveTween's
// duration later, and DelayToCompleteButton after they close the next button shows.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

class DollMover;
class PopupSpawner;
class Pub2SharonKiss;

class EnvironmentPub2 final : public EnvironmentBase {
public:
    static constexpr float RotateBackDelay = 8;     // seconds from the kiss to Sharon's return
    static constexpr float ChaseBubblesAt = 1.25f;  // x Game.DollMoveTween.Duration after the run starts

    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;
    engine::Handle<PopupSpawner> _popupSpawnerAfterKiss;
    engine::Handle<PopupSpawner> _popupSpawnerAfterRun;
    engine::Handle<DollMover> _james;
    engine::Handle<DollMover> _doll;
    engine::Handle<engine::Node> _jamesChasePos;  // local positions
    engine::Handle<engine::Node> _dollChasePos;
    engine::Handle<Pub2SharonKiss> _pub2SharonKiss;

protected:
    void OnEnable() override;  // listens to the kiss
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnKissed();
    void Chase();

    engine::Subscription kissed;
};
