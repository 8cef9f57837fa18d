/*
 * Turns two stage events into one delayed "doll has moved" event. Both subscriptions lead to
 * CarryLater, with the bound flag telling the first place (false) from the second (true), and that
 * flag is passed on to the listeners.
 */
#include "stages/PlaceholderCarrier.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/StageEnvironments.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"

using engine::Handle;

void PlaceholderCarrier::OnEnable() {
    listeners.push_back(
        StageEnvironments::OnEnvironmentStage.Subscribe(engine::Bind(this, &PlaceholderCarrier::CarryLater, false)));
    listeners.push_back(
        LevelManager::OnEnvironmentStageSecond.Subscribe(engine::Bind(this, &PlaceholderCarrier::CarryLater, true)));
}

// Dropping the subscriptions ends the listening, so enabling again does not double it.
void PlaceholderCarrier::OnDisable() { listeners.clear(); }

void PlaceholderCarrier::CarryLater(bool isSecond) {
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a configuration the carry takes one second.
    float seconds = config ? config->Game.EnvironmentStage.MoveToEnvironmentTween.Duration : 1.0f;
    engine::CallAfter(
        *this, seconds,
        [isSecond](PlaceholderCarrier&) { DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(isSecond); }, true);
}
