/*
 * Runs the spatula's three taps as a small state machine: Crash, Spread, Add. Each tap disarms the
 * spatula, fires its animation trigger and, for the first two, moves on to the next substage and
 * re-arms after a delay. A newly selected cup resets it all to Crash. During the last substage the
 * clip's animation events are passed on as scoops to the cup, which reports back when it is full.
 */
#include "environments/icecream/IceCreamSpatula.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/icecream/IceCreamBucket.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

namespace {

IceCreamVars Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.IceCream : IceCreamVars{};
}

}  // namespace

void IceCreamSpatula::Awake() {
    TapInteraction::Awake();
    // The clip finds the method by this string, so renaming the event on one side only would leave
    // the cup unfilled.
    AddAnimationEvent("IceCreamAddingStarted", &IceCreamSpatula::IceCreamAddingStarted);
}

void IceCreamSpatula::OnEnable() {
    TapInteraction::OnEnable();
    listeners.push_back(
        IceCreamBucket::OnIceCreamAdded.Subscribe(engine::Bind(this, &IceCreamSpatula::OnIceCreamAdded)));
    listeners.push_back(IceCreamBucket::OnIceCreamBucketSelected.Subscribe(
        engine::Bind(this, &IceCreamSpatula::OnIceCreamBucketSelected)));
}

void IceCreamSpatula::OnDisable() {
    listeners.clear();
    TapInteraction::OnDisable();
}

// An index past the end gives null just like an empty slot, so callers need one check and a
// template with fewer sprites merely skips those fades.
engine::SpriteRenderer* IceCreamSpatula::Look(size_t index) const {
    return index < _iceCreams.size() ? _iceCreams[index].Get() : nullptr;
}

engine::Node* IceCreamSpatula::Spatula(size_t index) const {
    return index < _spatulas.size() ? _spatulas[index].Get() : nullptr;
}

void IceCreamSpatula::Trigger(const char* name) {
    if (auto* animator = _spatulaAnimator.Get()) animator->SetTrigger(name);
}

// Puts the looks back to their start for the new cup: the block, look 0, fades in, while the
// crushed and spread looks, 1 and 2, go to alpha 0 at once, ready to be faded in by the first two
// taps.
void IceCreamSpatula::OnIceCreamBucketSelected(IceCreamBucket*) {
    ActiveSubstage = eSubstageTypes::Crash;
    Trigger("Idle");
    for (size_t i = 0; i < 2; ++i)
        if (auto* spatula = Spatula(i)) BraloExtensions::ScaleUp(spatula);
    if (auto* block = Look(0)) BraloExtensions::FadeIn(block);
    for (size_t i = 1; i < 3; ++i)
        if (auto* look = Look(i)) look->SetColor(BraloExtensions::SetAlpha(look->GetColor(), 0));
}

void IceCreamSpatula::OnIceCreamAdded() {
    // Only the second spatula is left to hide here; the first one went after the Spread tap.
    if (auto* spatula = Spatula(1)) BraloExtensions::ScaleDown(spatula);
}

// One animation event is one scoop; the cup does the counting, and ignores scoops once it is full.
void IceCreamSpatula::IceCreamAddingStarted() { OnIceAdding.Raise(); }

void IceCreamSpatula::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    // Disarmed before anything else, so that a quick second tap cannot skip a substage while the
    // fades still run.
    DeactivateInteraction();
    // A local copy that lives through the whole switch, so the references to its tweens in the
    // cases below stay valid.
    const IceCreamVars vars = Vars();
    switch (ActiveSubstage) {
        case eSubstageTypes::Crash: {
            Trigger("Crash");
            ActiveSubstage = eSubstageTypes::Spread;
            const DefaultTween& crash = vars.IceCreamCrashTween;
            if (auto* block = Look(0)) Tween::FadeTo(block, 0.0f, crash.Duration).SetEase(crash.Ease);
            auto rearm = engine::Bind(this, &IceCreamSpatula::ActivateInteraction);
            // The crushed look fades in while the block fades out, and the end of that fade
            // re-arms the spatula. Without the sprite a plain delay of the same length does it, or
            // the Spread tap could never come.
            if (auto* crushed = Look(1)) {
                crushed->GetNode()->SetActive(true);
                Tween::FadeTo(crushed, 1.0f, crash.Duration).SetEase(crash.Ease).OnComplete(rearm);
            } else {
                Tween::DelayedCall(crash.Duration, rearm).SetTarget(this);
            }
            break;
        }
        case eSubstageTypes::Spread: {
            Trigger("Spread");
            ActiveSubstage = eSubstageTypes::Add;
            const DefaultTween& fade = vars.IceCreamFadeTween;
            if (auto* crushed = Look(1)) Tween::FadeTo(crushed, 0.0f, fade.Duration).SetEase(fade.Ease);
            if (auto* spread = Look(2)) {
                spread->GetNode()->SetActive(true);
                Tween::FadeTo(spread, 1.0f, fade.Duration).SetEase(fade.Ease);
            }
            // The re-arm hangs on a timer and not on the sprite's fade, so it comes even without
            // the spread look. It is scaled from the fade: 0.5 s of fading gives 0.5 x SpreadReArm
            // seconds.
            engine::CallAfter(*this, fade.Duration * SpreadReArm, [](IceCreamSpatula& self) {
                self.ActivateInteraction();
                if (auto* first = self.Spatula(0)) BraloExtensions::ScaleDown(first);
            });
            break;
        }
        case eSubstageTypes::Add:
            Trigger("Scrape");  // stays disarmed: the clip fills the cup
            break;
    }
}
