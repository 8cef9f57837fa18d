/*
 * Lights the flame at once on a tap and reports it later through a static event, which the dinner
 * waits for.
 */
#include "environments/dinner/RomanticDateCandle.h"

#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"

void RomanticDateCandle::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (auto* flame = _candleParticle.Get()) flame->Play();
    auto* config = TulvoSDK::GameConfig::Instance();
    // Half a second when no config is loaded.
    float delay = config ? config->Environments.RomanticDate.DelayAfterCandleTap : 0.5f;
    engine::Tween::DelayedCall(delay, [] { OnCandleLit.Raise(); }).SetTarget(this);
}
