#pragma once
// A move of the scripted player as small steps (press, move over N frames, release, wait), run one step
// a frame. The autoplayer advances a gesture from its frame hook; the tests advance the same gesture
// between harness frames, so both make the very same moves.
#include <deque>
#include <functional>

namespace moves {

class Gesture {
public:
    enum class State { Running, Done, TimedOut };

    // A step runs once a frame until it answers true; one that takes longer than `within` unscaled
    // seconds times the whole gesture out.
    Gesture& Then(std::function<bool()> run, double within = 3);
    Gesture& Then(Gesture next);   // its steps after these
    Gesture& Begin(Gesture next);  // its first step now, in this frame; the rest after these

    State Advance();  // runs the front step once: call it once a frame
    bool Empty() const { return steps.empty(); }
    void Clear() { steps.clear(); }

private:
    struct Step {
        std::function<bool()> run;  // true when done
        double within = 3;
        double startedAt = -1;
    };
    std::deque<Step> steps;
};

}  // namespace moves
