#pragma once
// The scripted player's moves in the streamer home: the computer and the next button are the generic
// moves' taps; the runner is played here. It starts a game, jumps each block timed from the nearest
// block's distance and speed (watched every frame), and once the score passes the best saved when the
// game began it stops jumping, lets a block end the game and taps the exit. A game lost below the best
// is followed by play again, at most MaxGames games.
#include "content/autoplay/minigames/AutoplayFrameGame.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
}
class StreamerDinoGame;

class AutoplayStreamer final : public AutoplayFrameGame {
public:
    static constexpr int MaxGames = 5;
    static constexpr float JumpLead = 0.22f;  // seconds before a block reaches the figure

    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    void Frame() override;  // the jump timing

    engine::Handle<StreamerDinoGame> game;
    int games = 0;
    int bestAtStart = 0;
    bool beaten = false;  // this game has passed the best it started against
    float lastBlockX = 0;
    engine::Handle<engine::Node> watched;  // the block whose speed is measured
};
