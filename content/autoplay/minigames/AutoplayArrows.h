#pragma once
// The scripted player's moves in the second streamer home: the computer, the notification, the phone
// and the next button are the generic moves' taps; the arrow game is played here. It starts a run,
// fires each arrow of level 1 only when the rim spot will stay clear of every "Block" part during the
// flight in either direction (watched every frame), and once level 2 is reached ends the run with a
// blocked shot (two quick presses, the second on the first), then taps the exit. It prints "autoplay: arrows level L
// score S" when the run is over.
#include <vector>

#include "content/autoplay/minigames/AutoplayFrameGame.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
}
class StreamerGame2;

class AutoplayArrows final : public AutoplayFrameGame {
public:
    static constexpr float ClearAngle = 14;    // degrees an obstacle keeps from the spot for a clear shot
    static constexpr float Lookahead = 0.12f;  // seconds: the flight and a frame
    static constexpr int GiveUpFrames = 240;   // a shot goes anyway after this long without a clear moment
    static constexpr int FinalLevel = 2;       // the run is ended on purpose here

    bool Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) override;

    // Degrees from the rim spot (below the circle's centre) of the nearest "Block" part on the circle
    // (arrows on their way out do not count),
    // over `seconds` of turning either way; 180 when there is none.
    static float NearestObstacle(const StreamerGame2& game, float seconds);
    static std::vector<float> ObstacleAngles(const StreamerGame2& game);  // degrees from the spot, -180..180

private:
    void Frame() override;
    void PressCounted(engine::Node* at, const char* what);  // a press, from which the shot frames count

    engine::Handle<StreamerGame2> game;
    int framesSinceShot = 0;
    bool blockedShot = false;  // the next frame's press is the run's last
    bool reported = false;
};
