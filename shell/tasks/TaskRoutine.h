#pragma once
// A routine that the shell steps one step at a time: a C++20 generator whose every `co_yield`
// names what to wait for before the next step. It does not run until first stepped, so a task
// can hold it, pause between steps and resume it exactly where it was.
//
//     Kesh::TaskRoutine Blink() {
//         co_yield Kesh::Wait::Seconds(3);     // scaled game time
//         co_yield Kesh::Wait::NextFrame();
//     }
//
// Yield a Wait that holds a condition or a routine from a named local, not as a temporary built in
// the co_yield expression: GCC 12 can destroy such temporaries twice inside a coroutine.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/Wait.h"

namespace Kesh {

class Task;
class TaskRoutine;

// What one step waits for.
struct Wait {
    using Kind = engine::WaitKind;  // the engine's kinds: a task waits as Until, a nested routine as Routine

    // Builders
    static Wait NextFrame() { return Make(Kind::NextFrame); }
    static Wait EndOfFrame() { return Make(Kind::EndOfFrame); }      // late in the same frame
    static Wait Seconds(float s) { return Make(Kind::Seconds, s); }  // scaled game time
    static Wait Realtime(float s) { return Make(Kind::Realtime, s); }
    static Wait Until(std::function<bool()> condition);  // checked once a frame
    static Wait For(TaskRoutine routine);                // runs it to its end in place
    static Wait For(std::shared_ptr<Task> task);         // until completed or stopped

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
    std::shared_ptr<TaskRoutine> routine;

private:
    static Wait Make(Kind k, float s = 0) {
        Wait w;
        w.kind = k;
        w.seconds = s;
        return w;
    }
};

class TaskRoutine {
public:
    struct promise_type {
        Wait current;
        std::exception_ptr error;
        TaskRoutine get_return_object() { return TaskRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const Wait& wait) {
            current = wait;
            return {};
        }
        std::suspend_always yield_value(TaskRoutine&& nested);
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    TaskRoutine() = default;
    TaskRoutine(TaskRoutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    TaskRoutine& operator=(TaskRoutine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    TaskRoutine(const TaskRoutine&) = delete;
    TaskRoutine& operator=(const TaskRoutine&) = delete;
    ~TaskRoutine() { Destroy(); }

    // Stepping
    bool MoveNext();              // runs to the next yield: true when it yielded, false at its end
    const Wait& Current() const;  // what the last step waits for
    bool IsEmpty() const { return !handle; }
    bool IsFinished() const { return !handle || handle.done(); }

private:
    explicit TaskRoutine(Handle h) : handle(h) {}
    void Destroy() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace Kesh
