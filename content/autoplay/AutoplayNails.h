#pragma once
// The scripted player's hands in the nail salon: it taps the table once armed, holds the soap and then
// the file over the customer's hand until each has done its work, brings one design onto every finger,
// taps the completion button and the camera button, and leaves the environment's next button to the
// player's usual taps. The moves are those of content/moves, one step per decision, each logged. A step
// that shows no change for GiveUpAfter seconds is handed back to the usual player.
#include <string>

#include "content/moves/Gesture.h"

namespace engine {
class Node;
}
class EnvironmentNailSalon;

class AutoplayNails final {
public:
    static constexpr double StepInterval = 0.1;  // game seconds between two decisions
    static constexpr double GiveUpAfter = 12;

    // One frame; true while the salon is being played by these moves (the usual player waits).
    bool Tick(double now);
    void Reset();

private:
    enum class Hold { None, Tap, Tool, Nail };  // what the gesture in play is for
    bool Step(EnvironmentNailSalon& salon, double now);
    bool PlaceNextNail(EnvironmentNailSalon& salon);
    void Tap(engine::Node* node);
    void Play(moves::Gesture gesture, Hold what);  // its first step now, one a decision after
    void LetGo();                                  // drops the gesture in play, lifting the finger
    bool GiveUp(const std::string& why);           // logs, lets go of the pointer, hands the salon back; false
    std::string Progress(EnvironmentNailSalon& salon) const;  // what has been done so far

    moves::Gesture plan;
    Hold hold = Hold::None;
    std::string heldPiece;
    std::string lastProgress;
    double lastChange = 0;
    double nextStep = 0;
    bool gaveUp = false;
    bool handedOver = false;  // the photo shoot's count is over: the usual player takes the next button
    bool captured = false;
};
