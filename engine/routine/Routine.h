#pragma once
// A C++20 coroutine run by the engine on a Behaviour: write a function returning engine::Routine,
// `co_await` the waits in Routines.h inside it, and start it with StartRoutine (Routines.h).
// A Routine is a move-only owner of the coroutine frame until StartRoutine takes it over; a Routine
// that is never started is freed with its locals, its body never runs.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Wait.h"

namespace engine {

namespace detail {
struct RoutineState;
}

// A weak reference to a started routine. Copyable; reads as not running once the routine ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;  // started, not finished, not stopped, its behaviour still active and enabled
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state.owner_before(b.state) && !b.state.owner_before(a.state);
    }

private:
    friend struct detail::RoutineState;
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state(std::move(s)) {}
    std::weak_ptr<detail::RoutineState> state;
};

// What a suspended routine waits for; set by the awaitables, read by the scheduler.
struct RoutineWait {
    using Kind = WaitKind;
    Kind kind = Kind::None;
    double until = 0;                 // Seconds: Time::time; Realtime: Time::unscaledTime
    long frame = 0;                   // Time::frameCount when the wait began
    uint64_t fixedStep = 0;           // fixed steps seen when the wait began
    std::function<bool()> predicate;  // Until / While
    RoutineHandle other;              // Routine
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }  // the body starts in StartRoutine
        std::suspend_always final_suspend() noexcept { return {}; }    // the scheduler frees the frame
        void return_void() noexcept {}
        void unhandled_exception() noexcept;  // logged; the routine ends there

        RoutineWait wait;
        Handle<Behaviour> owner;  // set by StartRoutine
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }  // holds a frame not yet started

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle, {}); }
    std::coroutine_handle<promise_type> handle;
};

}  // namespace engine
