/*
 * Splits its taps on the inherited IsSecondTap: the first raises an event, the second triggers the
 * doll and, after a delay, the hand, whose clip then calls OnHandGrabbed.
 */
#include "environments/halloween/EnvironmentHalloweenHand.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/halloween/PopWords.h"
#include "stages/hands/AnimIDs.h"

using engine::Handle;

void EnvironmentHalloweenHand::Awake() {
    TapInteraction::Awake();
    // The name must match the event in the grab clip, or OnGrabbed is not raised and the scene
    // waits.
    AddAnimationEvent("OnHandGrabbed", &EnvironmentHalloweenHand::OnHandGrabbed);
}

void EnvironmentHalloweenHand::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (!IsSecondTap) {
        OnFirstTap.Raise();
        return;
    }
    if (auto* doll = _dollMoveAnimator.Get()) doll->SetTrigger(AnimIDs::GetSugarID());
    engine::Tween::DelayedCall(GrabDelay, engine::Bind(this, &EnvironmentHalloweenHand::Grab)).SetTarget(this);
}

void EnvironmentHalloweenHand::Grab() {
    // The raise is relative, so the sprites keep their order among themselves: 3 and 5 become 53
    // and 55.
    for (auto& sprite : _spriteRenderers)
        if (sprite) sprite->SetSortingOrder(sprite->SortingOrder() + OrderRaise);
    if (auto* animator = _selfAnimator.Get()) animator->SetTrigger(AnimIDs::HandGrabID());
}

void EnvironmentHalloweenHand::OnHandGrabbed() {
    PopWords::Play(_omgTexts, StartledHold);
    OnGrabbed.Raise();
}
