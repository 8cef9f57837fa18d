/*
 * Turns a tap on a zone into a choice among its props, driven by the environment's static events.
 * The zone's collider and its props are switched in opposition, so a tap reaches either the zone
 * or a prop. After a placement the zone counts again and sets its collider by what is left.
 */
#include "environments/InteractionZone.h"

#include "engine/core/Bind.h"
#include "environments/DraggableObject.h"
#include "environments/EnvironmentBase.h"
#include "framework/audio/HapticManager.h"

using engine::Handle;

void InteractionZone::OnEnable() {
    // Starts disarmed whatever state the template was saved in; the episode event or the
    // environment arms it later.
    DeactivateInteraction();
    _environmentBase = GetNode()->GetComponentInParent<EnvironmentBase>();
    Handle<InteractionZone> self(this);
    listeners.push_back(EnvironmentBase::OnEnvironmentActions.Subscribe([self] {
        if (self && !self->_manualActivate) self->ActivateInteraction();
    }));
    listeners.push_back(EnvironmentBase::OnObjectSelected.Subscribe([self] {
        if (!self) return;
        if (auto* c = self->_selfCollider.Get()) c->SetEnabled(false);
        self->SwitchStateInteractions(false);
    }));
    listeners.push_back(EnvironmentBase::OnObjectPlaced.Subscribe(engine::Bind(self, &InteractionZone::Recount)));
    listeners.push_back(EnvironmentBase::OnFocused.Subscribe([self] {
        if (!self) return;
        if (auto* c = self->_selfCollider.Get()) c->SetEnabled(false);
    }));
}

// Clearing the list drops the subscriptions, so enabling again does not leave two sets of
// listeners.
void InteractionZone::OnDisable() { listeners.clear(); }

void InteractionZone::DeactivateInteraction() {
    if (auto* c = _selfCollider.Get()) c->SetEnabled(false);
    if (auto* hand = _tutorialHand.Get()) hand->SetActive(false);
}

void InteractionZone::ActivateInteraction() {
    if (auto* c = _selfCollider.Get()) c->SetEnabled(true);
    if (auto* hand = _tutorialHand.Get()) hand->SetActive(true);
}

void InteractionZone::OnPointerDown(engine::PointerEventData&) {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::InteractionTap);
    if (auto* hand = _tutorialHand.Get()) hand->SetActive(false);
    // The focus call comes first, then the props are activated; with zoom disabled or no
    // environment among the parents the props still become choosable.
    if (!_isZoomDisabled)
        if (auto* environment = _environmentBase.Get()) environment->FocusToInteractionZone(this);
    SwitchStateInteractions(true);
}

void InteractionZone::SwitchStateInteractions(bool isEnabled) {
    // The collider gets the opposite of the props' state: true turns it off and activates the
    // props, false turns it on and deactivates them.
    if (auto* c = _selfCollider.Get()) c->SetEnabled(!isEnabled);
    for (auto& prop : _interactionElements) {
        if (!prop) continue;
        if (isEnabled)
            prop->ActivateObject();
        else
            prop->DeactivateObject();
    }
}

void InteractionZone::Recount() {
    // Starts from true and lets one unplaced prop refute it. With three props and two placed the
    // result is false and the collider goes on; with an empty list, or only props that are gone,
    // it stays true and the collider goes off.
    _isAllPlaced = true;
    if (_isConnected) {
        if (auto* hand = _tutorialHand.Get()) hand->SetActive(false);
    } else {
        for (auto& prop : _interactionElements)
            if (prop && !prop->IsPlaced()) _isAllPlaced = false;
    }
    if (auto* c = _selfCollider.Get()) c->SetEnabled(!_isAllPlaced);
}

void InteractionZone::SetRef() {
    // Cleared first, so running it again rebuilds the list instead of adding duplicates.
    _interactionElements.clear();
    for (auto* prop : GetNode()->GetComponentsInChildren<DraggableObject>(true)) {
        _interactionElements.emplace_back(prop);
        if (auto* c = prop->_selfCollider.Get()) c->SetEnabled(false);
    }
}
