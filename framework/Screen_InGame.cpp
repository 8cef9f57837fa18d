/*
 * Closes the screen when a level is completed, listening only between enable and disable.
 */
#include "framework/Screen_InGame.h"

#include "framework/GameManagerBase.h"

void Screen_InGame::OnEnable() {
    engine::Handle<Screen_InGame> self(this);
    levelCompleted = TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([self] {
        if (self) self->Close();
    });
}

void Screen_InGame::OnDisable() { levelCompleted = {}; }
