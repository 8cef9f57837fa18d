#pragma once
// The second park: after the bubbles the doll walks to _targetPos (_dollMover sits on her place, so she
// is its first child), and Game.DollMoveTween.Duration x 1.15 later the delayed next button follows.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"

class DollMover;
class PopupSpawner;

class EnvironmentPark2 final : public EnvironmentBase {
public:
    static constexpr float WalkShare = 1.15f;  // of Game.DollMoveTween.Duration before the delayed button

    engine::Handle<PopupSpawner> _popupSpawner;
    engine::Handle<DollMover> _dollMover;
    engine::Handle<engine::Node> _targetPos;  // shares the mover's parent

protected:
    void OnEnvironmentAction() override;

private:
    void Walk();
};
