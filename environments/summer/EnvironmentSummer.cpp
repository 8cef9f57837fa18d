/*
 * Links the episode's steps through callbacks and events. The episode's action opens the greeting,
 * GreetingFinished closes it and arms the glass, the glass's event arms the ring, and the ring's
 * event starts the delayed next button. The delayed calls made here capture a Handle and test it
 * when they fire, since the environment may be gone by then.
 */
#include "environments/summer/EnvironmentSummer.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"

using engine::Handle;
using engine::Tween;

void EnvironmentSummer::OnEnable() {
    EnvironmentBase::OnEnable();
    Handle<EnvironmentSummer> self(this);
    drinked = Lemonade::OnLemonadeDrinked.Subscribe([self] {
        if (!self) return;
        Tween::DelayedCall(RingDelay, [self] {
            if (self && self->_ring) self->_ring->ActivateInteraction();
        }).SetTarget(self.Get());
    });
    jumpedToRing =
        RingController::OnJumpedToRing.Subscribe(engine::Bind(self, &EnvironmentSummer::ActivateNextButtonAutoDelay));
}

void EnvironmentSummer::OnDisable() {
    drinked = {};
    jumpedToRing = {};
    EnvironmentBase::OnDisable();
}

void EnvironmentSummer::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    engine::CallAfter(*this, GreetingDelay, [](EnvironmentSummer& self) {
        PopupController* popup = self._popup.Get();
        // With no popup the greeting counts as finished, so the glass is still armed, 0.75 s
        // later.
        if (!popup) {
            self.GreetingFinished();
            return;
        }
        popup->GetNode()->SetActive(true);
        popup->ActivatePopup("", engine::Bind(&self, &EnvironmentSummer::GreetingFinished));
    });
}

void EnvironmentSummer::GreetingFinished() {
    Handle<EnvironmentSummer> self(this);
    Tween::DelayedCall(BubbleLinger, [self] {
        if (!self) return;
        // Handed to ClosePopup as its callback, so the tap on the glass waits for the bubble.
        auto armGlass = [self] {
            if (self && self->_lemonade) self->_lemonade->ActivateInteraction();
        };
        if (auto* popup = self->_popup.Get())
            popup->ClosePopup(armGlass);
        else
            armGlass();
    }).SetTarget(this);
}
