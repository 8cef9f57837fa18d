#include "environments/TapInteraction.h"

#include "environments/EnvironmentBase.h"
#include "levelflow/HapticManager.h"
#include "levelflow/LevelManager.h"

using engine::Handle;
using engine::Tween;

void TapInteraction::OnEnable() {
    DeactivateInteraction();
    Handle<TapInteraction> self(this);
    actions = EnvironmentBase::OnEnvironmentActions.Subscribe([self] {
        if (self && !self->IsConnected) self->ActivateInteraction();
    });
}

void TapInteraction::OnDisable() {
    actions = {};
    reopen.Kill();
}

void TapInteraction::ActivateInteraction() {
    if (IsPopup)
        engine::Sequence::Create()
            .Append(Tween::ScaleTo(GetNode(), GetNode()->LocalScale() * PulseScale, PulseSeconds / 2))
            .Append(Tween::ScaleTo(GetNode(), GetNode()->LocalScale(), PulseSeconds / 2))
            .SetTarget(GetNode());
    if (auto* c = SelfCollider.Get()) c->SetEnabled(true);
    if (auto* hand = TutorialHand.Get()) hand->SetActive(true);
}

void TapInteraction::DeactivateInteraction() {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
    if (auto* hand = TutorialHand.Get()) hand->SetActive(false);
}

void TapInteraction::OnPointerDown(engine::PointerEventData&) {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::InteractionTap);
    if (IsClosingManual) return;
    DeactivateInteraction();
    if (HasSecondTap && !_secondTapUsed) {
        _secondTapUsed = true;
        Handle<TapInteraction> self(this);
        reopen = Tween::DelayedCall(ReOpenDelay, [self] {
            if (self) self->ActivateInteraction();
        });
    }
}
