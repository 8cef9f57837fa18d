/*
 * Tells whether a suspended routine's wait is over by comparing one of Time's clocks with a
 * deadline, counting frames or asking a predicate.
 */
#include "engine/routine/Wait.h"

#include "engine/core/runtime/Time.h"

namespace engine {

double WaitClock(WaitKind kind) {
    switch (kind) {
        case WaitKind::Seconds:
            return Time::time;
        case WaitKind::Realtime:
            return Time::unscaledTime;
        default:
            return 0;
    }
}

bool IsWaitDue(WaitKind kind, long began, double until, const std::function<bool()>& predicate, double epsilon) {
    // Comes before the switch, so a predicate is not even called in the frame its wait began.
    if (Time::frameCount <= began) return false;
    switch (kind) {
        case WaitKind::Seconds:
        case WaitKind::Realtime:
            // With until 2.0 and epsilon 0.001, a clock at 1.9995 is already due.
            return WaitClock(kind) + epsilon >= until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !predicate || predicate();
        case WaitKind::While:
            return !(predicate && predicate());
        default:
            return false;
    }
}

}  // namespace engine
