/*
 * Runs the candle as a chain of timers that a single tap sets off. The wish event arms the prop,
 * OnPointerDown starts the lean and the timer to Blow, and Blow swaps flame for smoke and ends the
 * chain with OnCandleBlow.
 */
#include "environments/birthday/BirthdayPartyCandle.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"
#include "environments/birthday/EnvironmentBirthdayParty.h"
#include "framework/config/GameConfig.h"

using engine::Handle;
using engine::Tween;

void BirthdayPartyCandle::OnEnable() {
    TapInteraction::OnEnable();
    wish = EnvironmentBirthdayParty::OnWishPopupDisappear.Subscribe(
        engine::Bind(this, &BirthdayPartyCandle::ActivateInteraction));
}

void BirthdayPartyCandle::OnDisable() {
    wish = {};
    TapInteraction::OnDisable();
}

void BirthdayPartyCandle::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    OnCandleTap.Raise();
    if (auto* environment = GetNode()->GetComponentInParent<EnvironmentBase>()) environment->FocusToZone(GetNode());
    // The turn is relative, so the later turn by +8 degrees brings her back to whatever pose she
    // started from.
    if (_girl) Tween::LocalRotateBy(_girl, {-LeanDegrees, 0, 0}, LeanSeconds);
    Tween::DelayedCall(BlowDelay, engine::Bind(this, &BirthdayPartyCandle::Blow)).SetTarget(this);
}

void BirthdayPartyCandle::Blow() {
    if (auto* flame = _candleParticle.Get()) flame->Stop();
    if (auto* smoke = _smokeParticle.Get()) smoke->Play();
    auto* config = TulvoSDK::GameConfig::Instance();
    // With the fallback of 0.5 s, the lean back starts 1.5 s after the tap.
    float delay = config ? config->Environments.RomanticDate.DelayAfterCandleTap : 0.5f;
    engine::CallAfter(*this, delay, [](BirthdayPartyCandle& self) {
        if (self._girl) Tween::LocalRotateBy(self._girl, {LeanDegrees, 0, 0}, LeanSeconds);
        // Raised as the lean back starts; her turn takes another LeanSeconds.
        OnCandleBlow.Raise();
    });
}
