/*
 * Runs queued steps front first, one call per Advance, and drops the whole queue when a step
 * overstays.
 */
#include "content/moves/Gesture.h"

#include "engine/core/runtime/Time.h"

namespace moves {

Gesture& Gesture::Then(std::function<bool()> run, double within) {
    steps.push_back({std::move(run), within, -1});
    return *this;
}

Gesture& Gesture::Then(Gesture next) {
    for (auto& step : next.steps) steps.push_back(std::move(step));
    return *this;
}

// A first step that finishes here is already popped; an unfinished one is appended with its clock
// running.
Gesture& Gesture::Begin(Gesture next) {
    next.Advance();
    return Then(std::move(next));
}

Gesture::State Gesture::Advance() {
    if (steps.empty()) return State::Done;
    Step& step = steps.front();
    double now = engine::Time::unscaledTime;
    if (step.startedAt < 0) step.startedAt = now;
    if (step.run()) {
        steps.pop_front();
        return steps.empty() ? State::Done : State::Running;
    }
    // Checked after the run, so a step finishing late still counts.
    if (now - step.startedAt > step.within) {
        steps.clear();
        return State::TimedOut;
    }
    return State::Running;
}

}  // namespace moves
