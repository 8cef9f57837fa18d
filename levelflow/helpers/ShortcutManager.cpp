/*
 * Polls the debug keys each frame and turns them into a reset or a step back, both ending in the
 * game manager's ResetGame. The two actions check IsSequenceRunning themselves, so calling them
 * directly is guarded in the same way as pressing a key.
 */
#include "levelflow/helpers/ShortcutManager.h"

#include "engine/core/common/Log.h"
#include "engine/platform/Input.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/level/LevelManager.h"

using engine::Input;
using engine::KeyCode;

bool ShortcutManager::KeysEnabled() {
#ifndef NDEBUG
    return true;
#else
    return DebugSwitch;
#endif
}

bool ShortcutManager::IsSequenceRunning() {
    // A manager that does not exist counts as idle, so a scene without a level or stars does not
    // block the keys.
    if (auto* level = LevelManager::Instance())
        if (level->IsInputLocked || level->IsHandBusy || level->IsSettingsOpen || level->HasPendingCompletion())
            return true;
    if (auto* game = TulvoSDK::GameManagerBase::Instance())
        if (game->GameState == TulvoSDK::eGameState::Finished) return true;  // the level-end chain runs
    if (auto* stars = StarController::Instance())
        if (stars->FlightsInAir() > 0) return true;
    return false;
}

void ShortcutManager::Update() {
    if (!KeysEnabled()) return;
    // With several keys pressed in one frame, a reset wins over a step back.
    if (Input::GetKeyDown(KeyCode::R) || Input::GetKeyDown(KeyCode::E))
        ResetGame();
    else if (Input::GetKeyDown(KeyCode::Q))
        StepBackLevel();
}

void ShortcutManager::ResetGame() {
    if (IsSequenceRunning()) {
        engine::Log::Warning("[ShortcutManager] reset ignored: a sequence is running");
        return;
    }
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->ResetGame();
}

void ShortcutManager::StepBackLevel() {
    // The check comes before the level is changed, so a refused key leaves the current level as it
    // was.
    if (IsSequenceRunning()) {
        engine::Log::Warning("[ShortcutManager] level step back ignored: a sequence is running");
        return;
    }
    // Level 1 is the floor: level 3 becomes 2, while level 1 stays 1 and is only reset.
    if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance())
        if (prefs->CurrentLevel() > 1) prefs->SetCurrentLevel(prefs->CurrentLevel() - 1);
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->ResetGame();
}
