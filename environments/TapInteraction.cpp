/*
 * Keeps a prop's collider and hint hand in step as its armed state, and drives that state from the
 * episode event, taps and a delayed second arming. A tap disarms first and may then schedule one
 * more arming through the virtual ActivateInteraction, so a subclass's version runs for it as
 * well. Separately, a short time after enabling, the prop can take a background piece from the
 * pool.
 */
#include "environments/TapInteraction.h"

#include "engine/tween/CallAfter.h"
#include "environments/EnvironmentBase.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/PoolManager.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void TapInteraction::OnEnable() {
    DeactivateInteraction();
    Handle<TapInteraction> self(this);
    actions = EnvironmentBase::OnEnvironmentActions.Subscribe([self] {
        if (self && !self->IsConnected) self->ActivateInteraction();
    });
    // HasBackground is read when the delay ends, not here, so it can still be set during the first
    // 0.2 seconds.
    background = engine::CallAfter(*this, BackgroundDelay, [](TapInteraction& self) {
        if (self.HasBackground) self.TakeBackground();
    });
}

void TapInteraction::OnDisable() {
    actions = {};
    background.Kill();
}

void TapInteraction::TakeBackground() {
    auto* pool = TulvoSDK::PoolManager::Instance();
    auto* sprite = BackgroundSprite.Get();
    // Both are checked before Dequeue, so no piece leaves the pool without a place to go.
    if (!pool || !sprite) return;
    Node* piece = pool->Dequeue(ePoolType::BackType);
    if (!piece) return;
    Node* anchor = sprite->GetNode();
    // As a child of the sprite's node with a neutral local transform, the piece takes on that
    // node's pose. It then moves under the prop's parent, becoming a sibling that no longer
    // follows the prop's own changes, such as the PopUp scaling.
    piece->SetParent(anchor, false);
    piece->SetLocalPosition(glm::vec3(0));
    piece->SetLocalRotation(glm::quat(1, 0, 0, 0));
    piece->SetLocalScale(glm::vec3(1));
    piece->SetParent(GetNode()->Parent(), true);
    if (auto* look = piece->GetComponentInChildren<engine::SpriteRenderer>(true)) look->SetSprite(sprite->GetSprite());
    _connectedPiece = piece;
}

void TapInteraction::ActivateInteraction() {
    if (IsPopup) PopUp();
    ActivateCollider();
    if (auto* hand = TutorialHand.Get()) hand->SetActive(true);
}

void TapInteraction::DeactivateInteraction() {
    DeactivateCollider();
    if (auto* hand = TutorialHand.Get()) hand->SetActive(false);
}

void TapInteraction::ActivateCollider() {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(true);
}

void TapInteraction::DeactivateCollider() {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
}

void TapInteraction::PopUp() {
    auto* config = TulvoSDK::GameConfig::Instance();
    InteractableVars vars = config ? config->Game.Interactables : InteractableVars{};
    Handle<Node> node(GetNode());
    engine::Sequence::Create()
        .Append(Tween::ScaleTo(node, vars.ScaleUpTween.Strength, vars.ScaleUpTween.Duration)
                    .SetEase(vars.ScaleUpTween.Ease))
        .AppendInterval(vars.StayDuration)
        .Append(Tween::ScaleTo(node, 1.0f, vars.ScaleDownTween.Duration).SetEase(vars.ScaleDownTween.Ease))
        .SetTarget(GetNode());
}

void TapInteraction::CancelReOpen() {
    // Called before the tap, it stops a second arming from being scheduled; called after, it kills
    // the one that is waiting.
    reopen.Kill();
    HasSecondTap = false;
}

void TapInteraction::OnPointerDown(engine::PointerEventData&) {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::InteractionTap);
    // The haptic has already played, but the prop stays armed and no second arming is scheduled,
    // even with HasSecondTap set.
    if (IsClosingManual) return;
    DeactivateInteraction();
    if (!HasSecondTap) return;
    reopen = engine::CallAfter(*this, ReOpenDelay, [](TapInteraction& self) {
        // Set before arming, so an overriding ActivateInteraction can already see that this is the
        // second tap. HasSecondTap is cleared afterwards: with a delay of 1, a tap at 0 s re-arms
        // the prop at 1 s, and the next tap leaves it disarmed.
        self.IsSecondTap = true;
        self.ActivateInteraction();
        self.HasSecondTap = false;
    });
}
