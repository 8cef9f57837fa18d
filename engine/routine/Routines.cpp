/*
 * Starts routines, keeps them in one shared list and resumes each when its wait is over. Starting
 * runs the body at once up to its first wait; the awaitables record in the promise what the
 * routine waits for, and the fixed-step, update and render hooks each make a Pass that resumes the
 * routines that are due. A frame is destroyed when its body ends, when it is stopped, or when a
 * pass finds its behaviour disabled or gone. Freed entries leave the list at the end of a pass or
 * on a reset. Nothing here locks, so calls must come from the thread that runs the engine's
 * phases.
 */
#include "engine/routine/Routines.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"

namespace engine {

namespace detail {

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> frame;  // null once freed
    Handle<Behaviour> owner;
    unsigned deactivations = 0;  // the owner's count at start; a change means it was disabled since
    bool running = false;        // inside resume(): freeing is deferred until it suspends
    bool stopped = false;

    // The count catches a behaviour that was switched off and on again between passes: it read 3
    // at the start and reads 4 now, so the routine ends although the behaviour is active.
    bool OwnerKeepsRunning() const {
        Behaviour* b = owner.Get();
        return b && !b->IsDestroying() && b->DeactivationCount() == deactivations && b->IsActiveAndEnabled();
    }
    // frame is tested first because done() must not be called on a null handle.
    bool Live() const { return frame && !stopped && !frame.done() && OwnerKeepsRunning(); }
};

}  // namespace detail

using detail::RoutineState;

bool RoutineHandle::IsRunning() const {
    auto s = state.lock();
    return s && s->Live();
}

// Runs every started routine from the engine's phase hooks (the order is in Routines.h).
class RoutineScheduler final {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(const RoutineHandle& h) { Stop(h.state.lock()); }
    static void Stop(const std::shared_ptr<RoutineState>& s);
    static uint64_t FixedStepsForWait() { return fixedSteps; }
    static void StopAll(Behaviour& owner);
    static size_t RunningCount();
    static bool InstallHooks() {
        EnsureHooks();
        return true;
    }

private:
    static void EnsureHooks();
    static void Resume(const std::shared_ptr<RoutineState>& s);
    static void Free(RoutineState& s);
    static bool Ready(RoutineState& s, RoutineWait::Kind phase);
    static void Pass(RoutineWait::Kind phase);  // Kind::None stands for the update pass
    static void WakeRoutineWaiters();
    static void Compact();
    static void Clear();

    static inline std::vector<std::shared_ptr<RoutineState>> routines;  // in start order
    static inline uint64_t fixedSteps = 0;
    static inline bool hooksInstalled = false;
};

namespace {
// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool hooksAdded = RoutineScheduler::InstallHooks();
}  // namespace

void RoutineScheduler::EnsureHooks() {
    if (hooksInstalled) return;
    hooksInstalled = true;
    static const Subscription fixedHook = Engine::AddHook(
        EnginePhase::FixedStep, [] { Pass(RoutineWait::Kind::FixedUpdate); }, 100);
    static const Subscription updateHook = Engine::AddHook(
        EnginePhase::Update, [] { Pass(RoutineWait::Kind::None); }, 0);
    static const Subscription endOfFrameHook = Engine::AddHook(
        EnginePhase::Render, [] { Pass(RoutineWait::Kind::EndOfFrame); }, 1000);
    Engine::AddResetHook([] { Clear(); });
    Engine::AddShutdownHook([] { Clear(); });
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) {
        Log::Error("StartRoutine: the routine is empty (already started or moved from)");
        return {};
    }
    if (owner.IsDestroying() || !owner.IsActiveAndEnabled()) {
        Log::Error("StartRoutine: '" + owner.Name() + "' is inactive, disabled or destroyed; the routine does not run");
        return {};  // `routine` frees the frame unrun
    }
    EnsureHooks();
    auto s = std::make_shared<RoutineState>();
    s->frame = routine.Release();
    s->owner = &owner;
    s->deactivations = owner.DeactivationCount();
    s->frame.promise().owner = &owner;
    // Listed before it runs, so StopAllRoutines called from inside the body finds it. A body that
    // never waits is already finished when the handle is returned.
    routines.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::Free(RoutineState& s) {
    s.stopped = true;
    // The handle is nulled before destroy, so a nested Free or Stop from a local's destructor does
    // not destroy the frame twice.
    if (auto f = std::exchange(s.frame, {})) f.destroy();  // locals' destructors may start or stop routines
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    // Resuming a coroutine that is already running is undefined behaviour; the flag also tells
    // Stop to leave the frame alone.
    if (s->running || !s->frame) return;
    s->running = true;
    s->frame.resume();
    s->running = false;
    // The body ended, was stopped from inside, or lost its behaviour meanwhile; otherwise it is
    // suspended on a new wait and keeps its frame.
    if (s->frame && (s->frame.done() || !s->Live())) Free(*s);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->stopped) return;
    s->stopped = true;
    if (!s->running) Free(*s);  // a running routine is freed as soon as it suspends
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // A copy, because freeing a frame can start routines and grow the list.
    auto snapshot = routines;
    for (auto& s : snapshot)
        if (s->owner.Get() == &owner) Stop(s);
}

size_t RoutineScheduler::RunningCount() {
    size_t n = 0;
    for (auto& s : routines)
        if (s->Live()) ++n;
    return n;
}

bool RoutineScheduler::Ready(RoutineState& s, RoutineWait::Kind phase) {
    auto& w = s.frame.promise().wait;
    using K = RoutineWait::Kind;
    constexpr double epsilon = 1e-5;  // frame times are sums of floats
    switch (phase) {
        case K::FixedUpdate:
            // Pass counts the step before it asks, so a wait begun at count 5 is due in the pass
            // that makes it 6, and one renewed in that pass waits for 7.
            return w.kind == K::FixedUpdate && fixedSteps > w.fixedStep;
        case K::EndOfFrame:
            // Equality counts, so a wait begun earlier in this frame ends in this frame's pass.
            return w.kind == K::EndOfFrame && Time::frameCount >= w.frame;
        default:
            break;
    }
    // An empty handle and a stopped routine both read as not running, so the waiter goes on.
    if (w.kind == K::Routine) return !w.other.IsRunning();
    return IsWaitDue(w.kind, w.frame, w.until, w.predicate, epsilon);
}

void RoutineScheduler::Pass(RoutineWait::Kind phase) {
    if (phase == RoutineWait::Kind::FixedUpdate) ++fixedSteps;
    auto snapshot = routines;  // routines started during the pass wait for the next one
    for (auto& s : snapshot) {
        // A routine earlier in the pass may have freed this one since the snapshot was taken.
        if (!s->frame || s->running) continue;
        if (!s->Live()) {
            Free(*s);
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(*s, phase);
        } catch (const std::exception& e) {
            Log::Error("Routine on '" + s->owner->Name() + "': its wait condition threw: " + e.what() + "; stopped");
            Free(*s);
            continue;
        }
        if (!ready) continue;
        // Cleared before resuming, since the body sets its next wait during Resume; clearing
        // afterwards would erase it.
        s->frame.promise().wait = {};
        Resume(s);
    }
    WakeRoutineWaiters();
    Compact();
}

// A routine that ended wakes the routines waiting on it in the same pass, whatever their start order.
void RoutineScheduler::WakeRoutineWaiters() {
    // The search restarts after each wake because the resumed body may change the list or end and
    // release another waiter: if A waits on B and B on C, C's end wakes B, and once B ends the
    // next turn wakes A. The cap stops a chain that never settles; the rest waits for a later
    // pass.
    for (int guard = 0; guard < 10000; ++guard) {
        std::shared_ptr<RoutineState> next;
        for (auto& s : routines) {
            if (!s->frame || s->running || s->frame.promise().wait.kind != RoutineWait::Kind::Routine) continue;
            if (!s->Live()) continue;
            if (!s->frame.promise().wait.other.IsRunning()) {
                next = s;
                break;
            }
        }
        if (!next) return;
        next->frame.promise().wait = {};
        Resume(next);
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& s) { return !s->frame; });
}

void RoutineScheduler::Clear() {
    // Moved out first, so a routine started by a destructor goes into the emptied list and not
    // into the one being walked.
    auto all = std::move(routines);
    routines.clear();
    for (auto& s : all) Free(*s);
    fixedSteps = 0;
}

// Free functions

RoutineHandle StartRoutine(Behaviour& owner, Routine routine) {
    return RoutineScheduler::Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void StopAllRoutines(Behaviour& owner) { RoutineScheduler::StopAll(owner); }

size_t RunningRoutineCount() { return RoutineScheduler::RunningCount(); }

// Waits

namespace {
RoutineWait& WaitOf(std::coroutine_handle<Routine::promise_type> h) {
    auto& w = h.promise().wait;
    // Drops the predicate and handle of the previous wait.
    w = {};
    w.frame = Time::frameCount;
    return w;
}
}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = WaitOf(h);
    // Set before WaitClock, which is given the kind to choose the clock.
    w.kind = RoutineWait::Kind::Seconds;
    w.until = WaitClock(w.kind) + seconds;
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Realtime;
    w.until = WaitClock(w.kind) + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    WaitOf(h).kind = RoutineWait::Kind::NextFrame;
}

void WaitForFixedUpdate::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::FixedUpdate;
    w.fixedStep = RoutineScheduler::FixedStepsForWait();
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    WaitOf(h).kind = RoutineWait::Kind::EndOfFrame;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::While;
    w.predicate = std::move(predicate);
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Routine;
    w.other = other;
}

bool NestedRoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Behaviour* owner = h.promise().owner.Get();
    // Returning false lets the parent go on at once without suspending.
    if (!owner) return false;
    // The child gets the same owner and runs to its first wait inside this call, while the parent
    // is still marked as running.
    RoutineHandle started = StartRoutine(*owner, std::move(child));
    if (!started.IsRunning()) return false;  // ended (or could not start) at once: go on without a frame's wait
    auto& w = WaitOf(h);
    w.kind = RoutineWait::Kind::Routine;
    w.other = std::move(started);
    return true;
}

}  // namespace engine
