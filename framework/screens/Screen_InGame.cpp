/*
 * Listens for the level-completed event only while enabled, and closes the screen when it comes.
 */
#include "framework/screens/Screen_InGame.h"

#include "engine/core/Bind.h"
#include "framework/managers/GameManagerBase.h"

void Screen_InGame::OnEnable() {
    levelCompleted = TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe(engine::Bind(this, &Screen_InGame::Close));
}

void Screen_InGame::OnDisable() { levelCompleted = {}; }
