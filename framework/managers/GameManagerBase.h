#pragma once
// The game state of the running level, and its seven static events. Raising never needs a listener
// test. Idle at wake and after each reset; Playing from StartGame; Finished at LevelCompleted.
#include "engine/core/Event.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"

namespace TulvoSDK {

enum class eGameState { Idle = 0, Playing = 1, Paused = 2, GamePreOver = 3, GameOver = 4, Finished = 5 };

class GameManagerBase : public SceneSingleton<GameManagerBase> {
public:
    // Events, raised after the state has changed
    static inline engine::Event<> OnGameReset;
    static inline engine::Event<> OnLevelLoaded;
    static inline engine::Event<> OnLevelStarted;
    static inline engine::Event<> OnLevelCompleted;
    static inline engine::Event<> OnLevelContinue;
    static inline engine::Event<> OnLevelFailed;
    static inline engine::Event<> OnLevelFailedNoContinue;

    // State
    eGameState GameState = eGameState::Idle;
    int CurrentContinueAmount = 0;  // continues used in this level
    double startGameTime = 0;       // monotonic seconds at the last StartGame

    // Transitions (see the table in GameManagerBase.cpp)
    virtual void GameOver(bool i_ForceNoContinue);
    virtual void ResetGame();
    virtual void KillAllTweens() {}
    virtual void LevelLoaded();
    virtual void StartGame();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelContinue();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();

    // Whole seconds since the last StartGame on the monotonic clock, in 0..300.
    int ElapsedSinceStart() const;
    // Seconds from 1970-01-01 00:00 local time to the device's current local date and time.
    static int ConvertDateTimeInt();

    int ExecutionOrder() const override { return eExecutionOrderBase::GameManager; }

protected:
    void OnAwakeEvent() override;
    void Start() override;  // first frame: LevelLoaded
};

}  // namespace TulvoSDK
