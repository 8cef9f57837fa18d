/*
 * Fills the shared room's hooks with the second game and adds a phone step: the exit wakes the
 * notification, and the sent message, not the exit, brings the next button.
 */
#include "environments/streamer/EnvironmentStreamerHome2.h"

#include "engine/core/Bind.h"
#include "environments/TapInteraction.h"
#include "environments/phone/PubPhone.h"
#include "environments/phone/PubPhoneNotification.h"
#include "environments/streamer/StreamerGame2.h"

void EnvironmentStreamerHome2::OnEnable() {
    EnvironmentStreamerRoom::OnEnable();
    // Joins the base's listener list, so the base's OnDisable drops this subscription too and no
    // override is needed here.
    listeners.push_back(
        PubPhone::OnMessageSend.Subscribe(engine::Bind(this, &EnvironmentStreamerHome2::OnMessageSend)));
}

void EnvironmentStreamerHome2::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    if (auto* computer = _computerInteraction.Get()) computer->ActivateInteraction();
}

void EnvironmentStreamerHome2::ShowGame() {
    if (auto* game = _streamerGame2.Get()) game->ActivateAssets();
}

void EnvironmentStreamerHome2::StartGame() {
    if (auto* game = _streamerGame2.Get()) game->ActivateGame();
}

void EnvironmentStreamerHome2::OnStreamExited() {
    if (auto* notification = _phoneNotification.Get()) notification->ActivateInteraction();
}

void EnvironmentStreamerHome2::OnMessageSend() {
    // Only the first message asks for the button; the flag is not reset by a later enable.
    if (messageSent) return;
    messageSent = true;
    ActivateNextButtonAutoDelay();
}
