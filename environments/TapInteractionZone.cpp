/*
 * Puts one tap in front of a group of tappable props: the zone's collider is armed first, and
 * tapping it closes the zone, arms the props and may focus the camera. Closing the zone and
 * disarming the props are separate calls, so either can be done without the other.
 */
#include "environments/TapInteractionZone.h"

#include "environments/EnvironmentBase.h"
#include "environments/TapInteraction.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;

void TapInteractionZone::OnEnable() {
    DeactivateZone();
    Handle<TapInteractionZone> self(this);
    // The props listen to this same event, so those meant to wait for the zone's tap need
    // IsConnected; otherwise they arm themselves at the episode start.
    actions = EnvironmentBase::OnEnvironmentActions.Subscribe([self] {
        if (self && !self->ManualActivate) self->ActivateZone();
    });
}

void TapInteractionZone::OnDisable() { actions = {}; }

void TapInteractionZone::ActivateZone() {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(true);
    if (auto* hand = TutorialHand.Get()) {
        // DeactivateZone shrinks the hand, so its scale is put back to 1 before it is shown again.
        hand->SetLocalScale(glm::vec3(1));
        hand->SetActive(true);
    }
}

void TapInteractionZone::DeactivateZone() {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
    // Only a hand that is showing is shrunk.
    if (auto* hand = TutorialHand.Get(); hand && hand->ActiveSelf()) BraloExtensions::ScaleDown(hand);
}

void TapInteractionZone::ActivateInteractions() {
    for (auto& interaction : TapInteractions)
        if (interaction) interaction->ActivateInteraction();
}

void TapInteractionZone::DeactivateInteractions() {
    for (auto& interaction : TapInteractions)
        if (interaction) interaction->DeactivateInteraction();
}

void TapInteractionZone::OnPointerDown(engine::PointerEventData&) {
    // The zone's collider goes off before the props are armed, so it no longer competes with them
    // for taps.
    DeactivateZone();
    ActivateInteractions();
    // Without a ZoomPos, or with no environment among the parents, the props are armed and the
    // camera is left alone.
    if (engine::Node* zoom = ZoomPos.Get())
        if (auto* environment = GetNode()->GetComponentInParent<EnvironmentBase>()) environment->FocusToZone(zoom);
}

void TapInteractionZone::SetRef() {
    // Replaces both references from the node tree, inactive props included; the collider must sit
    // on the zone's own node.
    SelfCollider = GetNode()->GetComponent<engine::Collider>();
    TapInteractions.clear();
    for (auto* interaction : GetNode()->GetComponentsInChildren<TapInteraction>(true))
        TapInteractions.emplace_back(interaction);
}
