/*
 * Drives the sequence from computer tap to exit through two static events and delayed calls,
 * leaving the game itself to the derived room's hooks. Subscriptions and delayed calls are kept in
 * lists so that disabling the room can cancel both.
 */
#include "environments/streamer/EnvironmentStreamerRoom.h"

#include "engine/core/Bind.h"
#include "environments/streamer/StreamerComputer.h"
#include "environments/streamer/StreamerExitButton.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Bind;
using engine::Node;
using engine::Tween;

void EnvironmentStreamerRoom::OnEnable() {
    EnvironmentBase::OnEnable();
    listeners.push_back(StreamerComputer::OnComputerTap.Subscribe(Bind(this, &EnvironmentStreamerRoom::OnComputerTap)));
    listeners.push_back(StreamerExitButton::OnExitButton.Subscribe(Bind(this, &EnvironmentStreamerRoom::OnExitButton)));
}

void EnvironmentStreamerRoom::OnDisable() {
    listeners.clear();
    // Clearing the list is not relied on to stop the calls: they are killed first, so a pending
    // focus or exit delay cannot reach a disabled room.
    for (auto& t : pending) t.Kill();
    pending.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentStreamerRoom::OnComputerTap(Node* target) {
    FocusToZone(target);
    pending.push_back(Tween::DelayedCall(AssetsDelay, Bind(this, &EnvironmentStreamerRoom::OnFocusedToComputer)));
}

void EnvironmentStreamerRoom::OnFocusedToComputer() {
    ShowGame();
    // StartGame is virtual, so the bound base member still runs the derived room's version.
    auto start = Bind(this, &EnvironmentStreamerRoom::StartGame);
    if (auto* popups = _streamPopups.Get())
        popups->SpawnPopups(start, false);
    else
        start();
}

void EnvironmentStreamerRoom::OnExitButton() {
    if (exited) return;  // the result view and the start view both carry an exit
    // Set before the delay starts, so another exit during the wait cannot schedule a second
    // hand-over.
    exited = true;
    DisableFocusCam();
    const auto* stage = environmentStageVars();
    pending.push_back(Tween::DelayedCall(stage ? stage->DelayToCompleteButton : 1.0f,
                                         Bind(this, &EnvironmentStreamerRoom::OnStreamExited)));
}
