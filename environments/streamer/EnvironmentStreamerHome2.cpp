#include "environments/streamer/EnvironmentStreamerHome2.h"

#include "engine/core/Bind.h"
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
    listeners.push_back(
        StreamerComputer::OnComputerTap.Subscribe(engine::Bind(this, &EnvironmentStreamerHome2::OnComputerTap)));
    listeners.push_back(
        StreamerExitButton::OnExitButton.Subscribe(engine::Bind(this, &EnvironmentStreamerHome2::OnExitButton)));
    listeners.push_back(
        PubPhone::OnMessageSend.Subscribe(engine::Bind(this, &EnvironmentStreamerHome2::OnMessageSend)));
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
    pending.push_back(
        Tween::DelayedCall(AssetsDelay, engine::Bind(this, &EnvironmentStreamerHome2::OnFocusedToComputer)));
}

void EnvironmentStreamerHome2::OnFocusedToComputer() {
    if (auto* game = _streamerGame2.Get()) game->ActivateAssets();
    auto closed = engine::Bind(this, &EnvironmentStreamerHome2::OnStreamPopupsClosed);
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
