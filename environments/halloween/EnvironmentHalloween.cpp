/*
 * Drives the scene by callbacks and events: the bubbles and the ghost lead up to the armed door,
 * then the static events of the door and the hand bring on the later steps. No progress is stored
 * here, so the scene simply waits until the next event is raised. OnEnable keeps the subscriptions
 * in listeners and OnDisable drops them, which ends the reaction to both.
 */
#include "environments/halloween/EnvironmentHalloween.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/halloween/EnvironmentHalloweenDoor.h"
#include "environments/halloween/EnvironmentHalloweenGhost.h"
#include "environments/halloween/EnvironmentHalloweenHand.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;
using engine::Tween;

void EnvironmentHalloween::OnEnable() {
    EnvironmentBase::OnEnable();
    Handle<EnvironmentHalloween> self(this);
    listeners.push_back(
        EnvironmentHalloweenDoor::OnDoorOpening.Subscribe(engine::Bind(self, &EnvironmentHalloween::LightsOn)));
    listeners.push_back(
        EnvironmentHalloweenDoor::OnDoorOpened.Subscribe(engine::Bind(self, &EnvironmentHalloween::DoorOpened)));
    // A reset sets the alpha to 0 and keeps each light's colour, so the next opening can fade the
    // lights in again.
    listeners.push_back(EnvironmentHalloweenDoor::OnDoorReset.Subscribe([self] {
        if (!self) return;
        for (auto& light : self->_closedLights)
            if (light) light->SetColor(engine::Color{light->GetColor().r, light->GetColor().g, light->GetColor().b, 0});
    }));
    listeners.push_back(
        EnvironmentHalloweenHand::OnFirstTap.Subscribe(engine::Bind(self, &EnvironmentHalloween::HandFirstTap)));
    listeners.push_back(
        EnvironmentHalloweenHand::OnGrabbed.Subscribe(engine::Bind(self, &EnvironmentHalloween::Grabbed)));
}

void EnvironmentHalloween::OnDisable() {
    listeners.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentHalloween::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentHalloween> self(this);
    PopupSpawner::Play(_popupCreepy.Get(), [self] {
        if (!self) return;
        // Both branches end in GhostBooed, so a missing ghost costs the flight and not the rest of
        // the scene.
        if (auto* ghost = self->_environmentHalloweenGhost.Get())
            ghost->Move(engine::Bind(self, &EnvironmentHalloween::GhostBooed));
        else
            self->GhostBooed();
    });
}

void EnvironmentHalloween::GhostBooed() {
    Handle<EnvironmentHalloween> self(this);
    auto* bubbles = _popupGhost.Get();
    // Used by both paths below, as the bubbles' callback or called directly when there are none;
    // the wait before the door is armed applies either way.
    auto armDoor = [self] {
        if (!self) return;
        Tween::DelayedCall(DoorArmDelay, [self] {
            if (self && self->_door) self->_door->ActivateInteraction();
        }).SetTarget(self.Get());
    };
    if (bubbles)
        bubbles->SpawnPopups(armDoor, true, true);
    else
        armDoor();
}

void EnvironmentHalloween::LightsOn() {
    for (auto& light : _closedLights) {
        if (!light) continue;
        engine::Color c = light->GetColor();
        // The alpha is put to 0 first, so the fade runs its full range whatever alpha the light
        // had before.
        light->SetColor({c.r, c.g, c.b, 0});
        Tween::FadeTo(light, 1.0f, _lightsOpenTween.Duration).SetEase(_lightsOpenTween.Ease).SetTarget(light.Get());
    }
}

void EnvironmentHalloween::DoorOpened() {
    Handle<EnvironmentHalloween> self(this);
    // At the default 0.5 s the wait is 0.5 + 0.25 = 0.75 s after the door's turn has ended.
    Tween::DelayedCall(_delayAfterDoorOpened + TrickExtraDelay, [self] {
        if (!self) return;
        auto armHand = [self] {
            if (self && self->_halloweenHand) self->_halloweenHand->ActivateInteraction();
        };
        PopupController* trick = self->_popupTrick.Get();
        // Without the trick bubble there is no callback to wait for, so the hand is armed at once
        // and the scene can go on.
        if (!trick) {
            armHand();
            return;
        }
        trick->GetNode()->SetActive(true);
        trick->ActivatePopup("", armHand);
    }).SetTarget(this);
}

// The callback goes to ClosePopup when the bubble exists and runs at once when it does not, so the
// caller's next step comes in both cases.
void EnvironmentHalloween::OnHandTap(std::function<void()> callback) {
    if (auto* trick = _popupTrick.Get())
        trick->ClosePopup(std::move(callback));
    else if (callback)
        callback();
}

void EnvironmentHalloween::HandFirstTap() {
    Handle<EnvironmentHalloween> self(this);
    OnHandTap([self] {
        if (!self) return;
        EnvironmentHalloweenHand* hand = self->_halloweenHand.Get();
        if (!hand) return;
        // Enabled inside the callback, so the doll stays still until the bubble's closing has been
        // reported.
        if (auto* doll = hand->_dollMoveAnimator.Get()) doll->SetEnabled(true);
        self->FocusToInteractionZone(hand);
    });
}

void EnvironmentHalloween::Grabbed() {
    Handle<EnvironmentHalloween> self(this);
    // The handle is tested again in each nested callback, because the environment can go away
    // during a wait or while the bubbles play.
    Tween::DelayedCall(TerrifyingDelay, [self] {
        if (self)
            PopupSpawner::Play(self->_popupTerrifying.Get(), [self] {
                if (!self) return;
                self->DisableFocusCam();
                Tween::DelayedCall(NextButtonDelay, engine::Bind(self, &EnvironmentHalloween::ActivateNextButton))
                    .SetTarget(self.Get());
            });
    }).SetTarget(this);
}
