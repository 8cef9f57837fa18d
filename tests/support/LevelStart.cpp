/*
 * Brings a test into a chosen environment, and checks the log of a scripted run. Both starters
 * write the saved progress before they load "Main", so the scene comes up with it; BuildLevel then
 * builds the level itself, while PlayFromMemory leaves the playing to an Autoplayer.
 */
#include "tests/support/LevelStart.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/autoplay/Autoplayer.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/LevelManager.h"

bool BuildLevel(GameHarness& harness, eEnvironments environment, int savedDog) {
    engine::Prefs::SetInt("HighScoreLevel", 2);
    engine::Prefs::SetInt("SelectedDog", savedDog);
    harness.LoadScene("Main");
    auto* level = LevelManager::Instance();
    // The stages must be empty before Init, or the final check could not tell that Init built
    // them.
    if (!level || !level->EnvironmentStages.empty()) return false;
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->StartGame();
    level->ActiveEnvironmentType = environment;
    level->Init();
    return !level->EnvironmentStages.empty();
}

bool PlayFromMemory(GameHarness& harness, eEnvironments environment, double maxSeconds) {
    engine::Prefs::SetInt("HighScoreLevel", 5);
    engine::Prefs::SetInt("UnlockedEnvironments", static_cast<int>(environment));
    harness.LoadScene("Main");
    LevelManager::Instance()->DebugKeys = false;
    Autoplayer player(1);
    // A run that finishes without success returns false, just as a time-out does.
    return harness.AdvanceUntil([&] { return player.Finished(); }, maxSeconds) && player.Succeeded();
}

void ExpectAutoplayInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    auto at = log.begin();
    for (const std::string& line : lines) {
        at = std::find_if(at, log.end(),
                          [&](const std::string& l) { return l.find("autoplay: " + line) != std::string::npos; });
        EXPECT_NE(at, log.end()) << "missing, or out of order: " << line;
        if (at == log.end()) return;
        // Steps past the match, so a line expected twice must be logged twice.
        ++at;
    }
}
