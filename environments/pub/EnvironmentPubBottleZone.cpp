/*
 * Keeps the shelf's taps and its hint hand in step with the pours, through events from the pub,
 * the bottles and the glass. Two flags hold the state: _isFilling spans a pour, while _isFilled is
 * set once and keeps the shelf closed. The hand's cycle lives in hintSequence and its return in
 * _delayTween, and whatever ends the hinting must kill both.
 */
#include "environments/pub/EnvironmentPubBottleZone.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "environments/HintPressVisit.h"
#include "environments/TapInteraction.h"
#include "environments/pub/EnvironmentPub.h"
#include "environments/pub/EnvironmentPubGlass.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

void EnvironmentPubBottleZone::OnEnable() {
    TapInteractionZone::OnEnable();
    listeners.push_back(EnvironmentPub::OnBottleZoneInteractionReady.Subscribe(
        engine::Bind(this, &EnvironmentPubBottleZone::ActivateZone)));
    listeners.push_back(TapInteraction::OnInteractionStarted.Subscribe(
        engine::Bind(this, &EnvironmentPubBottleZone::OnInteractionStarted)));
    listeners.push_back(
        TapInteraction::OnInteractionDone.Subscribe(engine::Bind(this, &EnvironmentPubBottleZone::OnInteractionDone)));
    listeners.push_back(
        EnvironmentPubGlass::OnGlassFilled.Subscribe(engine::Bind(this, &EnvironmentPubBottleZone::OnGlassFilled)));
}

void EnvironmentPubBottleZone::OnDisable() {
    listeners.clear();
    hintSequence.Kill();
    _delayTween.Kill();
    TapInteractionZone::OnDisable();
}

void EnvironmentPubBottleZone::ActivateInteractions() {
    TapInteractionZone::ActivateInteractions();
    if (auto* hand = _movingHint.Get()) hand->SetActive(true);
    BraloExtensions::ScaleUp(_regularHint.Get());
    MoveToNext();
}

void EnvironmentPubBottleZone::MoveToNext() {
    auto* hand = _movingHint.Get();
    if (!hand || _bottles.empty()) {
        // Nothing to visit: no cycle (and no index taken modulo an empty list).
        engine::Log::Error("_movingHint=>" + (hand ? hand->Name() : std::string()) + "；  _bottles.Length=》" +
                           std::to_string(_bottles.size()));
        return;
    }
    // The index advances before it is used and is never reset: with three bottles the hand visits
    // 1, 2, 0, 1, and after a pour it goes on from where it stopped.
    ++_hintIndex;
    auto* target = _bottles[static_cast<size_t>(_hintIndex) % _bottles.size()].Get();
    if (!target) return;
    // MoveToNext is passed as the visit's callback, which is what keeps the cycle running from
    // bottle to bottle.
    hintSequence = HintPressVisit(hand, *target, engine::Bind(this, &EnvironmentPubBottleZone::MoveToNext));
}

void EnvironmentPubBottleZone::SetBottleColliders(bool enabled) {
    for (auto& bottle : TapInteractions) {
        if (!bottle) continue;
        if (enabled)
            bottle->ActivateCollider();
        else
            bottle->DeactivateCollider();
    }
}

void EnvironmentPubBottleZone::OnInteractionStarted() {
    _isFilling = true;
    // A timer left from the previous pour is dropped too. If a pour ends and the next tap comes 1
    // s later, the hand returns 1.5 s after the second pour, not during it.
    _delayTween.Kill();
    hintSequence.Kill();
    BraloExtensions::ScaleDown(_movingHint.Get());
    SetBottleColliders(false);  // one bottle pours at a time; the hint hands stay as they are
}

void EnvironmentPubBottleZone::OnInteractionDone() {
    _isFilling = false;
    // The last pour fills the glass before its bottle has flown back, so this event arrives with
    // _isFilled already set and the colliders must stay off.
    if (!_isFilled) SetBottleColliders(true);
    _delayTween.Kill();
    _delayTween = engine::CallAfter(*this, HintRestartDelay, [](EnvironmentPubBottleZone& self) {
        // The state is read again when the timer fires, since it may have changed during the
        // delay.
        if (self._isFilled || self._isFilling) return;
        BraloExtensions::ScaleUp(self._movingHint.Get());
        self.MoveToNext();
    });
}

void EnvironmentPubBottleZone::OnGlassFilled() {
    // Set first, because the last bottle is still in the air and its OnInteractionDone will check
    // this flag.
    _isFilled = true;
    _delayTween.Kill();
    hintSequence.Kill();
    BraloExtensions::ScaleDown(_regularHint.Get());
    if (auto* hand = _movingHint.Get()) hand->SetActive(false);
    DeactivateInteractions();
    DeactivateZone();
}
