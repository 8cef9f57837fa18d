#pragma once
// The scripted player's one visit to the dollhouse, at the diary after level 3: it enters once the room
// check has run, waits for the due rooms to open, opens the Bedroom, buys its item 0 with coins, chooses
// variation 1, taps done and goes back to the diary. Each move is a tap through the input layer.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Node;
}

class AutoplayDollhouse final {
public:
    static constexpr int VisitLevel = 4;          // the level number at the diary after three levels
    static constexpr double GiveUpAfter = 20;     // a step that shows no change this long ends the visit
    static constexpr double SettleSeconds = 1.5;  // for the camera's blend after entering and leaving

    using Tapper = std::function<void(const engine::Node&)>;

    AutoplayDollhouse();
    // One decision between levels; true while the visit runs (the usual player waits).
    bool Tick(double now, const Tapper& tap);
    bool Visited() const { return step == Step::Over; }

private:
    enum class Step { Waiting, Entered, RoomOpened, Bought, Chosen, Done, Left, Over };
    void Next(Step to, double now);
    bool GiveUp(const std::string& why);

    Step step = Step::Waiting;
    double stepAt = 0;
    double diaryEventAt = -1;
    double waitingSince = -1;
    int price = 0;
    int coinsBefore = 0;
    engine::Subscription diaryEvent;
};
