#include "environments/streamer/EnvironmentStreamerHome.h"

#include "engine/core/Bind.h"
#include "environments/TapInteraction.h"
#include "environments/streamer/StreamerComputer.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "environments/streamer/StreamerExitButton.h"
#include "levelflow/PopupSpawner.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void EnvironmentStreamerHome::OnEnable() {
    EnvironmentBase::OnEnable();
    listeners.push_back(
        StreamerComputer::OnComputerTap.Subscribe(engine::Bind(this, &EnvironmentStreamerHome::OnComputerTap)));
    listeners.push_back(
        StreamerExitButton::OnExitButton.Subscribe(engine::Bind(this, &EnvironmentStreamerHome::OnExitButton)));
}

void EnvironmentStreamerHome::OnDisable() {
    listeners.clear();
    for (auto& t : pending) t.Kill();
    pending.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentStreamerHome::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentStreamerHome> self(this);
    auto arm = [self] {
        if (self && self->_computerInteraction) self->_computerInteraction->ActivateInteraction();
    };
    if (auto* popups = _beforeStreamPopups.Get())
        popups->SpawnPopups(arm, false);
    else
        arm();
}

void EnvironmentStreamerHome::OnComputerTap(Node* target) {
    FocusToZone(target);
    Handle<EnvironmentStreamerHome> self(this);
    pending.push_back(Tween::DelayedCall(AssetsDelay, [self] {
        if (!self) return;
        if (auto* game = self->_streamerDinoGame.Get()) game->ActivateAssets();
        auto start = [self] {
            if (self && self->_streamerDinoGame) self->_streamerDinoGame->ActivateGame();
        };
        if (auto* popups = self->_streamPopups.Get())
            popups->SpawnPopups(start, false);
        else
            start();
    }));
}

void EnvironmentStreamerHome::OnExitButton() {
    if (exited) return;  // the result view and the start view both carry an exit
    exited = true;
    DisableFocusCam();
    const auto* stage = environmentStageVars();
    pending.push_back(Tween::DelayedCall(stage ? stage->DelayToCompleteButton : 1.0f,
                                         engine::Bind(this, &EnvironmentStreamerHome::ActivateNextButton)));
}
