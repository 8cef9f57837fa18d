#pragma once
// Plays one of the scripted player's moves through the harness: a step, then a frame, until the move is
// done; false when a step timed out. `eachFrame`, when given, looks on after every frame.
#include <functional>

#include "content/moves/Gesture.h"
#include "tests/support/GameHarness.h"

inline bool PlayMove(GameHarness& h, moves::Gesture gesture, const std::function<void()>& eachFrame = {}) {
    moves::Gesture::State state;
    do {
        state = gesture.Advance();
        h.Frames(1);
        if (eachFrame) eachFrame();
    } while (state == moves::Gesture::State::Running);
    return state == moves::Gesture::State::Done;
}
