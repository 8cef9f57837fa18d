#pragma once
// The scripted player's moves in the streamer home: the computer and the next button are the generic
// moves' taps; the runner is played here. It starts a game, jumps each block timed from the nearest
// block's distance and speed (watched every frame), and once the score passes the best saved when the
// game began it stops jumping, lets a block end the game and taps the exit. A game lost below the best
// is followed by play again, at most MaxGames games.
#include <memory>

#include "content/autoplay/AutoplayEnvironment.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
}
class StreamerDinoGame;

class AutoplayStreamer final : public AutoplayEpisode {
public:
    static constexpr int MaxGames = 5;
    static constexpr float JumpLead = 0.22f;  // seconds before a block reaches the figure

    AutoplayStreamer();
    ~AutoplayStreamer() override;
    AutoplayStreamer(const AutoplayStreamer&) = delete;
    AutoplayStreamer& operator=(const AutoplayStreamer&) = delete;

    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

private:
    void Frame();  // every frame: the jump timing
    void Press(engine::Node* at, const char* what);

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // released with this episode
    engine::Handle<StreamerDinoGame> game;
    int hookId = -1;
    int games = 0;
    int bestAtStart = 0;
    bool beaten = false;  // this game has passed the best it started against
    bool releasePending = false;
    float lastBlockX = 0;
    engine::Handle<engine::Node> watched;  // the block whose speed is measured
};
