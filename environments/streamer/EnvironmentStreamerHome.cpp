/*
 * Fills the shared room's hooks with the runner: the opening bubbles arm the computer, the hooks
 * pass on to the runner, and the exit shows the next button.
 */
#include "environments/streamer/EnvironmentStreamerHome.h"

#include "environments/TapInteraction.h"
#include "environments/streamer/StreamerDinoGame.h"
#include "levelflow/helpers/PopupSpawner.h"

using engine::Handle;

void EnvironmentStreamerHome::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentStreamerHome> self(this);
    // Holds a handle and tests it when the bubbles end, since the room or its computer may be gone
    // by then.
    auto arm = [self] {
        if (self && self->_computerInteraction) self->_computerInteraction->ActivateInteraction();
    };
    if (auto* popups = _beforeStreamPopups.Get())
        popups->SpawnPopups(arm, false);
    else
        arm();
}

void EnvironmentStreamerHome::ShowGame() {
    if (auto* game = _streamerDinoGame.Get()) game->ActivateAssets();
}

void EnvironmentStreamerHome::StartGame() {
    if (auto* game = _streamerDinoGame.Get()) game->ActivateGame();
}

void EnvironmentStreamerHome::OnStreamExited() { ActivateNextButton(); }
