#pragma once
// The surfboard rental: the doll's worn pieces are saved by name ("DollBeachClothes") for the surfing
// level, bubbles play, the boy walks to the centre and, 1.15 x Game.DollMoveTween after his walk
// began, OnBoyMovedToCenter brings the mini-step panel; once it has gone the boy is tappable and his
// tap opens the boy's dressing between two transitions (one dressing at a time; an open one goes with
// the environment). Back in the scene bubbles play, the ad layout goes on early, and over two frames
// the rack sets its boards up and is armed. Each choice requests the next button. From the capture on
// the boards are disarmed, the hints stop and a next button still pending is dropped, so a late
// choice cannot put the ad layout back over the picture.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "environments/EnvironmentBase.h"
#include "environments/ExtraDressingHost.h"
#include "levelflow/helpers/PopupSpawner.h"

class PromBoyTapInteraction;
class PromDressedBoy;
class SurfboardZone;

class EnvironmentRentSurfboard final : public EnvironmentBase {
public:
    static inline engine::Event<> OnBoyMovedToCenter;  // the boy is in: the mini-step panel shows

    static constexpr float CentreFactor = 1.15f;  // x Game.DollMoveTween.Duration from the walk's start

    // Template data
    engine::Handle<PopupSpawner> _dollArrivePopups;
    engine::Handle<PopupSpawner> _boyDressedPopups;
    engine::Handle<DollMover> _boyMover;
    engine::Handle<engine::Node> _boyTargetPos;
    engine::Handle<PromBoyTapInteraction> _promBoy;
    engine::Handle<PromDressedBoy> _promDressedBoy;
    engine::Handle<engine::Node> _environmentBase;  // hidden while the boy's dressing shows
    std::string _boyDressingStage = "StageBoyDressing";
    engine::Handle<SurfboardZone> _MysurfboardZone;
    engine::Handle<TapInteraction> _surfboardsZone;  // the same rack, as a tap prop

    // Queries
    engine::Node* BoyDressing() const { return boyDressing.Stage(); }
    bool IsBoyAtCenter() const { return boyAtCenter; }
    bool IsBoyDressed() const { return boyDressed; }
    bool IsCaptured() const { return captured; }

    void ActivateNextButton() override;  // nothing once the capture has begun
    void OnCaptureClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEnvironmentAction() override;

private:
    void AfterDollArrivePopups();
    void OnBoyBringed();
    void OnMinistepPanelDisappeared();
    void OnTapToBoy(engine::Node* boy);
    void OnBoyDressingCompleted();
    void AfterBoyDressedPopups();
    void OnSurfboardSelected(int index);
    static engine::Routine SetInteraction(engine::Handle<EnvironmentRentSurfboard> self);

    ExtraDressingHost boyDressing;
    std::vector<engine::Subscription> listeners;
    engine::Tween centre;
    engine::RoutineHandle setInteraction;
    bool boyAtCenter = false;
    bool boyDressed = false;
    bool captured = false;
};
