#pragma once
// The game's state machine: the base transitions plus the screens, the level number and the haptic
// feedback of completion and failure.
#include "framework/managers/GameManagerBase.h"

namespace TulvoSDK {

class GameManager final : public GameManagerBase {
public:
    void ResetGame() override;
    void LevelLoaded() override;
    void LevelStarted() override;
    void LevelCompleted() override;
    void LevelContinue() override;
    void LevelFailed() override;
    void LevelFailedNoContinue() override;
    void HeyYo() {}

protected:
    void OnAwakeEvent() override;  // state Idle, level number from "HighScoreLevel"
};

}  // namespace TulvoSDK
