/*
 * Builds the waits that need more than a number, and steps the coroutine: MoveNext resumes it to
 * its next yield, and Current then tells what that yield waits for.
 */
#include "shell/tasks/TaskRoutine.h"

#include "shell/tasks/Task.h"

namespace Kesh {

Wait Wait::Until(std::function<bool()> condition) {
    Wait w = Make(Kind::Until);
    w.condition = std::move(condition);
    return w;
}

Wait Wait::For(TaskRoutine routine) {
    Wait w = Make(Kind::Routine);
    w.routine = std::make_shared<TaskRoutine>(std::move(routine));
    return w;
}

Wait Wait::For(std::shared_ptr<Task> task) {
    Wait w = Make(Kind::Until);
    // The captured pointer keeps the task alive while it is waited for; a null task ends the wait
    // at the first check.
    w.condition = [task = std::move(task)] { return !task || task->IsCompleted() || task->IsStoped(); };
    return w;
}

std::suspend_always TaskRoutine::promise_type::yield_value(TaskRoutine&& nested) {
    current = Wait::For(std::move(nested));
    return {};
}

bool TaskRoutine::MoveNext() {
    if (!handle || handle.done()) return false;
    handle.promise().current = Wait{};
    handle.resume();
    // Cleared before the rethrow, so one failure is thrown once.
    if (auto error = handle.promise().error) {
        handle.promise().error = nullptr;
        std::rethrow_exception(error);
    }
    return !handle.done();
}

const Wait& TaskRoutine::Current() const {
    static const Wait none;
    return handle ? handle.promise().current : none;
}

}  // namespace Kesh
