/*
 * Chains bubbles, walk and next button through callbacks: Walk runs when the bubbles end, or
 * directly when there is no spawner.
 */
#include "environments/short/EnvironmentPark2.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;

void EnvironmentPark2::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    auto walk = engine::Bind(this, &EnvironmentPark2::Walk);
    if (auto* bubbles = _popupSpawner.Get())
        bubbles->SpawnPopups(walk, false, true);
    else
        walk();
}

void EnvironmentPark2::Walk() {
    if (auto* mover = _dollMover.Get()) mover->MoveCharacterToTargetPos(_targetPos.Get(), {});
    auto* config = TulvoSDK::GameConfig::Instance();
    float walk = config ? config->Game.DollMoveTween.Duration : 1;
    // The wait is timed from the config and not from the mover, so the button follows even without
    // a mover; with no config it is 1 x 1.15 = 1.15 s.
    engine::Tween::DelayedCall(walk * WalkShare, engine::Bind(this, &EnvironmentPark2::ActivateNextButtonAutoDelay))
        .SetTarget(this);
}
