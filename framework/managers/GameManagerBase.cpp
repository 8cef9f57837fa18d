/*
 * Keeps the level's state and turns each transition into a static event, with start and completion
 * also reported to the statistics. Transitions set GameState before raising, so a listener reads
 * the new state. GameOver picks between a failure that can be continued and a final one, and
 * ResetGame leads back to LevelLoaded. The transitions are virtual, so calls between them reach
 * the subclass's versions.
 */
#include "framework/managers/GameManagerBase.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime/Time.h"
#include "engine/platform/Clock.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "shell/stats/GameTJ.h"
#include "shell/stats/MyGameTj.h"

namespace TulvoSDK {

namespace {
constexpr int MaxReportedLevelSeconds = 300;
}

void GameManagerBase::OnAwakeEvent() {
    GameState = eGameState::Idle;
    CurrentContinueAmount = 0;
    KillAllTweens();
    // The time scale is global to the engine, so a slowed or stopped one would otherwise carry
    // over into this game.
    engine::Time::timeScale = 1;
}

void GameManagerBase::Start() { LevelLoaded(); }

void GameManagerBase::LevelLoaded() { OnLevelLoaded.Raise(); }

void GameManagerBase::StartGame() {
    LevelStarted();
    int level = 0;
    if (auto* prefs = PlayerPrefManager::Instance()) level = prefs->CurrentLevel();
    Kesh::GameTJ::Level_Enter(level);
    Kesh::MyGameTj::self_Start(std::to_string(level), {"start", "1"});
    // Taken last, so the work of the OnLevelStarted listeners doesn't count as playing time.
    startGameTime = engine::Clock::ElapsedSeconds();
}

void GameManagerBase::LevelStarted() {
    GameState = eGameState::Playing;
    CurrentContinueAmount = 0;
    OnLevelStarted.Raise();
}

void GameManagerBase::LevelCompleted() {
    GameState = eGameState::Finished;
    OnLevelCompleted.Raise();
    Kesh::GameTJ::Level_Succ();
    int level = 0;
    if (auto* prefs = PlayerPrefManager::Instance()) level = prefs->CurrentLevel();
    Kesh::MyGameTj::self_InGame(std::to_string(level), {"time", std::to_string(ElapsedSinceStart())});
}

void GameManagerBase::LevelContinue() {
    GameState = eGameState::Playing;
    ++CurrentContinueAmount;
    OnLevelContinue.Raise();
}

void GameManagerBase::GameOver(bool i_ForceNoContinue) {
    int maxContinues = 1;
    if (auto* config = GameConfig::Instance()) maxContinues = config->Game.MaxContinueAmount;
    // With a maximum of 1, the first failure has 0 continues used and goes to LevelFailed; after
    // one LevelContinue, 1 >= 1 makes the next failure final.
    if (i_ForceNoContinue || CurrentContinueAmount >= maxContinues)
        LevelFailedNoContinue();
    else
        LevelFailed();
}

void GameManagerBase::LevelFailed() {
    GameState = eGameState::GamePreOver;
    OnLevelFailed.Raise();
}

void GameManagerBase::LevelFailedNoContinue() {
    GameState = eGameState::GameOver;
    OnLevelFailedNoContinue.Raise();
}

void GameManagerBase::ResetGame() {
    GameState = eGameState::Idle;
    CurrentContinueAmount = 0;
    KillAllTweens();
    engine::Time::timeScale = 1;
    OnGameReset.Raise();
    // Follows OnGameReset, so listeners have cleared the old level before they hear that one is
    // loaded.
    LevelLoaded();
}

int GameManagerBase::ElapsedSinceStart() const {
    double elapsed = engine::Clock::ElapsedSeconds() - startGameTime;
    // The cast drops the fraction: 12.9 seconds gives 12, and 1000 gives 300.
    return static_cast<int>(std::clamp(elapsed, 0.0, static_cast<double>(MaxReportedLevelSeconds)));
}

int GameManagerBase::ConvertDateTimeInt() {
    // The local wall time read as if it were UTC gives the seconds since the local epoch.
    auto local = engine::Clock::LocalNow();
    // Years are counted from March, which puts the leap day last. For 2000-03-01, era is 5 and
    // yoe, doy and doe are 0, so the result is 5 * 146097 - 719468 = 11017.
    auto days = [](int y, unsigned m, unsigned d) {  // days from 1970-01-01 (civil calendar)
        // January and February belong to the previous March-based year.
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(y - era * 400);
        const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<int>(doe) - 719468;
    };
    long long seconds = static_cast<long long>(days(local.year, local.month, local.day)) * 86400 + local.hour * 3600 +
                        local.minute * 60 + local.second;
    return static_cast<int>(seconds);
}

}  // namespace TulvoSDK
