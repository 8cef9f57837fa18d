#include "environments/streamer/EnvironmentStreamerHome2.h"

#include "environments/TapInteraction.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/streamer/StreamerComputer.h"
#include "environments/streamer/StreamerExitButton.h"
#include "environments/streamer/StreamerGame2.h"
#include "levelflow/PopupSpawner.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void EnvironmentStreamerHome2::OnEnable() {
    EnvironmentBase::OnEnable();
    Handle<EnvironmentStreamerHome2> self(this);
    listeners.push_back(StreamerComputer::OnComputerTap.Subscribe([self](Node* target) {
        if (self) self->OnComputerTap(target);
    }));
    listeners.push_back(StreamerExitButton::OnExitButton.Subscribe([self] {
        if (self) self->OnExitButton();
    }));
    listeners.push_back(PubPhone::OnMessageSend.Subscribe([self] {
        if (self) self->OnMessageSend();
    }));
}

void EnvironmentStreamerHome2::OnDisable() {
    listeners.clear();
    for (auto& t : pending) t.Kill();
    pending.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentStreamerHome2::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    if (auto* computer = _computerInteraction.Get()) computer->ActivateInteraction();
}

void EnvironmentStreamerHome2::OnComputerTap(Node* target) {
    FocusToZone(target);
    Handle<EnvironmentStreamerHome2> self(this);
    pending.push_back(Tween::DelayedCall(AssetsDelay, [self] {
        if (self) self->OnFocusedToComputer();
    }));
}

void EnvironmentStreamerHome2::OnFocusedToComputer() {
    if (auto* game = _streamerGame2.Get()) game->ActivateAssets();
    Handle<EnvironmentStreamerHome2> self(this);
    auto closed = [self] {
        if (self) self->OnStreamPopupsClosed();
    };
    if (auto* popups = _streamPopups.Get())
        popups->SpawnPopups(closed, false);
    else
        closed();
}

void EnvironmentStreamerHome2::OnStreamPopupsClosed() {
    if (auto* game = _streamerGame2.Get()) game->ActivateGame();
}

void EnvironmentStreamerHome2::OnExitButton() {
    if (exited) return;
    exited = true;
    DisableFocusCam();
    const auto* stage = environmentStageVars();
    Handle<EnvironmentStreamerHome2> self(this);
    pending.push_back(Tween::DelayedCall(stage ? stage->DelayToCompleteButton : 1.0f, [self] {
        if (self && self->_phoneNotification) self->_phoneNotification->ActivateInteraction();
    }));
}

void EnvironmentStreamerHome2::OnMessageSend() {
    if (messageSent) return;
    messageSent = true;
    ActivateNextButtonAutoDelay();
}
