/*
 * Wraps a routine so that it can be paused, stopped and followed by others. Start registers the
 * task with TaskManager and hands over Wrapper, which steps the routine and reports its end
 * through onCompleted or onStoped. Pause and Stop do not interrupt anything themselves: they set
 * flags that Wrapper reads when it next resumes. ContinueWith, WhenAll and WhenAny are built from
 * watcher tasks that poll IsCompleted.
 */
#include "shell/tasks/Task.h"

#include <algorithm>
#include <exception>

#include "engine/core/common/Log.h"
#include "shell/tasks/TaskManager.h"

namespace Kesh {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

// Watchers take numbers too: after Task1, ContinueWith with a routine creates Task2 for that
// routine and Task3 for the watcher.
Task::Task(Private, TaskRoutine co) : name("Task" + std::to_string(++nextTaskId)), routine(std::move(co)) {}

Task::Ptr Task::Create(TaskRoutine co, Handler onCompleted, bool autoStart) {
    auto task = std::make_shared<Task>(Private{}, std::move(co));
    if (onCompleted) task->onCompleted.push_back(std::move(onCompleted));
    if (autoStart) task->Start();
    return task;
}

Task::Ptr Task::Create(TaskRoutine co, bool autoStart) { return Create(std::move(co), Handler{}, autoStart); }
Task::Ptr Task::Start(TaskRoutine co) { return Create(std::move(co), Handler{}, true); }
Task::Ptr Task::Start(TaskRoutine co, Handler onCompleted) {
    return Create(std::move(co), std::move(onCompleted), true);
}

Task& Task::Start() {
    if (isRunning) return *this;
    isRunning = true;
    auto* manager = TaskManager::inst();
    manager->AddTask(shared_from_this());
    // Wrapper yields once before it touches the routine, so the onStarted handlers run before the
    // routine's first step.
    manager->RunRoutine(Wrapper(shared_from_this()), name);
    Fire(onStarted);
    return *this;
}

void Task::Pause() {
    isPaused = true;
    Fire(onPaused);
}

void Task::Unpause() {
    isPaused = false;
    Fire(onUnpaused);
}

void Task::Stop() {
    isStoped = true;
    isRunning = false;
}

Task& Task::SetName(const std::string& value) {
    if (!IsBlank(value)) name = value;
    return *this;
}

Task& Task::OnStart(Handler act) { return Add(onStarted, std::move(act)), *this; }
Task& Task::OnPause(Handler act) { return Add(onPaused, std::move(act)), *this; }
Task& Task::OnUnPause(Handler act) { return Add(onUnpaused, std::move(act)), *this; }
Task& Task::OnComplete(Handler act) { return Add(onCompleted, std::move(act)), *this; }
Task& Task::OnStop(Handler act) { return Add(onStoped, std::move(act)), *this; }

void Task::Add(std::vector<Handler>& list, Handler act) {
    if (act) list.push_back(std::move(act));
}

void Task::Remove(std::vector<Handler>& list, const Handler& act) {
    // Removes the first match only; a handler added twice has to be removed twice.
    if (auto it = std::find(list.begin(), list.end(), act); it != list.end()) list.erase(it);
}

void Task::Fire(const std::vector<Handler>& list) {
    // Handlers may change the list while it is walked: one added now waits for the next firing,
    // one removed now still runs.
    auto snapshot = list;
    for (auto& h : snapshot) h(*this);
}

TaskRoutine Task::Wrapper(Ptr self) {
    co_yield Wait::NextFrame();
    while (self->isRunning) {
        // A pause does not stretch a wait already handed on. With a 5 second wait, a pause at 2
        // and a resume at 10, the routine goes on right after second 10; a resume at 4 delays
        // nothing.
        if (self->isPaused) {
            co_yield Wait::NextFrame();
            continue;
        }
        bool more = false;
        bool failed = false;
        try {
            more = self->routine.MoveNext();
        } catch (const std::exception& ex) {
            engine::Log::Error(self->name + " ended by an error: " + ex.what());
            failed = true;
        } catch (...) {
            engine::Log::Error(self->name + " ended by an error");
            failed = true;
        }
        if (failed) {
            // A routine that threw did not complete: report it as stopped, never as completed.
            self->isStoped = true;
            self->isRunning = false;
            break;
        }
        if (!more) {
            self->isRunning = false;
            break;
        }
        co_yield self->routine.Current();
    }
    // A Stop called during the routine's last step also ends here as stopped, although the routine
    // ran to its end.
    if (self->isStoped) {
        self->Fire(self->onStoped);
    } else {
        // Set before the handlers run, so that they see IsCompleted as true.
        self->isCompleted = true;
        self->Fire(self->onCompleted);
    }
}

namespace {
TaskRoutine WatchContinuation(Task::Ptr first, Task::Ptr next) {
    while (!first->IsCompleted()) co_yield Wait::NextFrame();
    next->Start();
    while (!next->IsCompleted()) co_yield Wait::NextFrame();
}

TaskRoutine WatchHeld(Task::Ptr first, Task::Ptr held) {
    while (!first->IsCompleted()) co_yield Wait::NextFrame();
    // Start does nothing for a task that is already running, so clearing the pause is what lets
    // that one go on; one not yet started needs both calls.
    held->ReleaseHold();
    held->Start();
    while (!held->IsCompleted()) co_yield Wait::NextFrame();
}

TaskRoutine WatchAll(std::vector<Task::Ptr> tasks) {
    // Waiting for the tasks in turn is enough, because IsCompleted never goes back to false; tasks
    // already complete cost no frame.
    for (auto& t : tasks)
        while (!t->IsCompleted()) co_yield Wait::EndOfFrame();
}

TaskRoutine WatchAny(int count, std::vector<Task::Ptr> tasks) {
    co_yield Wait::EndOfFrame();
    while (true) {
        int done =
            static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](auto& t) { return t->IsCompleted(); }));
        if (done >= count) break;
        co_yield Wait::EndOfFrame();
    }
}
}  // namespace

Task::Ptr Task::ContinueWith(TaskRoutine co, Handler onCompleted) {
    auto next = Create(std::move(co), std::move(onCompleted), false);
    Start(WatchContinuation(shared_from_this(), next));
    return next;
}

Task::Ptr Task::ContinueWith(Ptr task) {
    if (!task) return task;
    task->isPaused = true;  // held without onPaused; released without onUnpaused
    Start(WatchHeld(shared_from_this(), task));
    return task;
}

void Task::ReleaseHold() { isPaused = false; }

Task::Ptr Task::WhenAll(std::vector<Ptr> tasks) {
    std::erase(tasks, nullptr);
    return Start(WatchAll(std::move(tasks)));
}

Task::Ptr Task::WhenAny(int count, std::vector<Ptr> tasks) {
    std::erase(tasks, nullptr);
    // The order of the two clamps matters for an empty list: 0 becomes 1 and then 0 again, so
    // WatchAny ends after its first yield. With three tasks a count of 5 becomes 3.
    if (count <= 0) count = 1;
    if (count > static_cast<int>(tasks.size())) count = static_cast<int>(tasks.size());
    return Start(WatchAny(count, std::move(tasks)));
}

void Task::ResetForTests() { nextTaskId = 0; }

}  // namespace Kesh
