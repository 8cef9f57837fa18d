/*
 * Runs each base transition first, so the state is set and listeners have been told before a
 * screen opens or a haptic plays. Menus, haptics and preferences are looked up at each use, and a
 * missing one just skips its step.
 */
#include "framework/managers/GameManager.h"

#include <string>

#include "engine/core/common/Log.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "framework/screens/ScreenBase.h"

namespace TulvoSDK {

namespace {

void OpenScreen(const std::string& name) {
    if (auto* menus = MenuManagerBase::Instance()) menus->OpenMenuScreen(name);
}

void PlayPattern(HapticTypes kind) {
    if (auto* haptics = HapticManager::Instance()) haptics->Haptic(kind, false, true);
}

}  // namespace

void GameManager::OnAwakeEvent() {
    GameManagerBase::OnAwakeEvent();
    int highScore = PlayerPrefManagerBase::HighScoreLevel();
    engine::Log::Error("CurrentLevel=>" + std::to_string(highScore));
    // Play resumes at the highest level reached, whatever level was current before.
    if (auto* prefs = PlayerPrefManager::Instance()) prefs->SetCurrentLevel(highScore);
}

void GameManager::ResetGame() { GameManagerBase::ResetGame(); }
void GameManager::LevelLoaded() { GameManagerBase::LevelLoaded(); }
void GameManager::LevelContinue() { GameManagerBase::LevelContinue(); }

void GameManager::LevelStarted() { GameManagerBase::LevelStarted(); }

void GameManager::LevelCompleted() {
    GameManagerBase::LevelCompleted();
    OpenScreen("Screen_Completed");
    // The level advances only after the base call, which reports the level just played; swapping
    // them would report the next one.
    if (auto* prefs = PlayerPrefManager::Instance()) prefs->AdvanceLevel();
    PlayPattern(HapticTypes::Success);
    engine::Log::Info("Minimission Complete");
}

void GameManager::LevelFailed() {
    GameManagerBase::LevelFailed();
    OpenScreen("Screen_Revive");
    PlayPattern(HapticTypes::Failure);
}

void GameManager::LevelFailedNoContinue() {
    GameManagerBase::LevelFailedNoContinue();
    bool openFailScreen = false;
    if (auto* config = GameConfig::Instance()) openFailScreen = config->Menus.OpenLevelFailedScreenAfterReviveScreen;
    ScreenBase* revive = nullptr;
    if (auto* menus = MenuManagerBase::Instance()) revive = menus->GetScreen("Screen_Revive");
    // The revive screen leads straight to a reset only if it is showing and the config doesn't ask
    // for the fail screen. A forced game over with no revive screen up therefore still opens
    // Screen_Fail.
    if (!revive || !revive->GetNode()->ActiveInHierarchy()) openFailScreen = true;
    if (openFailScreen)
        OpenScreen("Screen_Fail");
    else
        ResetGame();
}

}  // namespace TulvoSDK
