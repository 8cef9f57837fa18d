#pragma once
// What a suspended routine can wait for, and when such a wait is due. The engine's routines and the
// shell's stepped task routines both decide "due" here, so they read the same clocks the same way.
#include <functional>

namespace engine {

enum class WaitKind { None, Seconds, Realtime, NextFrame, FixedUpdate, EndOfFrame, Until, While, Routine };

// The clock a timed wait reads: Time::time for Seconds, Time::unscaledTime for Realtime, 0 otherwise.
double WaitClock(WaitKind kind);

// Whether a wait begun in frame `began` is due in this frame's update pass. Never in the frame it
// began; a timed wait is due once its clock, plus `epsilon` (frame times are sums of floats), reaches
// `until`; an empty Until predicate counts as true, an empty While predicate as false. FixedUpdate,
// EndOfFrame, Routine and None are decided by their own passes and are never due here.
bool IsWaitDue(WaitKind kind, long began, double until, const std::function<bool()>& predicate, double epsilon);

}  // namespace engine
