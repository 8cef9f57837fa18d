#pragma once
// Starting and stopping routines, and what they can wait for.
//
//   Routine Blink(Handle<Node> lamp) {
//       for (int i = 0; i < 3; ++i) {
//           if (lamp) lamp->SetActive(!lamp->ActiveSelf());
//           co_await WaitForSeconds(0.5f);
//       }
//   }
//   StartRoutine(*this, Blink(lampNode));
//
// When routines run, each frame (see Behaviour.h for the rest of the frame):
//  1. StartRoutine runs the body at once, up to its first co_await.
//  2. WaitForFixedUpdate resumes after the next fixed step's FixedUpdate and physics.
//  3. Every other wait resumes after the behaviours' Update, in the order the routines were started,
//     never in the frame the wait began (WaitForSeconds(0) and WaitUntil(already true) take one frame).
//     Waiting on another routine resumes in the frame that routine ends, right after it.
//  4. WaitForEndOfFrame resumes at the end of the frame, after deferred destroys and rendering.
// A routine stops when its behaviour is disabled, its node deactivated (even if re-enabled in the same
// frame) or destroyed, or by StopRoutine / StopAllRoutines: its frame is freed, its locals destructed,
// at the next of the points above (at once when stopped by StopRoutine outside the routine itself).
// A routine that throws is logged and ends. Engine::ResetForTests frees every routine.
// Callbacks and locals that outlive a co_await should hold handles, not raw pointers.
// A capturing lambda's captures live in the lambda object, not in the frame: pass what the body needs
// as parameters (they are copied into the frame), or keep the lambda alive as long as the routine.
#include <functional>

#include "engine/routine/Routine.h"

namespace engine {

// Starting and stopping
RoutineHandle StartRoutine(Behaviour& owner, Routine routine);  // an inactive, disabled or dying owner: logged, not run
void StopRoutine(RoutineHandle handle);                         // no-op for an empty or finished handle
void StopAllRoutines(Behaviour& owner);
size_t RunningRoutineCount();  // all behaviours, for tests and diagnostics

// Waits, each used as `co_await WaitForSeconds(1.0f);`
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}  // scaled game time (Time::time)
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
    float seconds;
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}  // ignores Time::timeScale
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
    float seconds;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}  // checked once a frame
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;  // an empty predicate counts as true
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;  // an empty predicate counts as false
};

// `co_await handle;` waits until that routine ends or stops; no wait when it is not running.
struct RoutineAwaiter {
    bool await_ready() const { return !other.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
    RoutineHandle other;
};
inline RoutineAwaiter operator co_await(RoutineHandle handle) { return RoutineAwaiter{std::move(handle)}; }

// `co_await Child();` starts the child on the same behaviour and waits until it ends.
struct NestedRoutineAwaiter {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> h);  // false: the child ended at once
    void await_resume() const noexcept {}
    Routine child;
};
inline NestedRoutineAwaiter operator co_await(Routine&& child) { return NestedRoutineAwaiter{std::move(child)}; }

}  // namespace engine
