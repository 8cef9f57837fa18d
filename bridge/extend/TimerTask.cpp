/*
 * Keeps the shared task list and advances it one tick per InitTimer call. A task whose count
 * reaches its period is restarted and fired, or dropped when it has no firings left. Callbacks run
 * inside that pass and may change the list, so the pass works on a copy.
 */
#include "bridge/extend/TimerTask.h"

#include <algorithm>
#include <exception>

#include "bridge/BridgeReset.h"
#include "engine/core/common/Log.h"

namespace Zeph::Extend {

Task::Task(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes)
    : golableTime(golableTime),
      endFunc(std::move(endFunc)),
      target(std::move(target)),
      isRecycle(rTimes == -1),
      rTimes(rTimes) {}

namespace {

// A task's callback that throws is logged and the list goes on: one bad answer must not end the game.
void CallGuarded(Task& task) {
    // Catching here also lets the remaining tasks of the same heartbeat get their tick.
    try {
        task.CallEndFunc();
    } catch (const std::exception& e) {
        engine::Log::Error("TimerTask: the task \"" + task.GetTarget() + "\" failed: " + e.what());
    } catch (...) {
        engine::Log::Error("TimerTask: the task \"" + task.GetTarget() + "\" failed");
    }
}

}  // namespace

void TimerTask::InitTimer() {
    // Walk a snapshot, newest first, so callbacks may add or remove tasks: an added task waits for the
    // next heartbeat and a removed one is skipped.
    auto snapshot = taskList;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& task = *it;
        // The snapshot still owns a task that an earlier callback removed, so the pointer is valid
        // but the task must not fire.
        if (std::find(taskList.begin(), taskList.end(), task) == taskList.end()) continue;
        task->HeartBeat();
        // A paused task stops counting but is still tested, so a period of 0 is due on every
        // heartbeat even while paused.
        if (!task->IsEnd()) continue;
        if (task->IsRecycle()) {
            // The count restarts before the callback, so a callback that throws cannot leave the
            // task due again on the next tick. rTimes stays -1 and is what the callback receives.
            task->Recycle();
            CallGuarded(*task);
        } else if (task->IsRepeat()) {
            // Counts down first, so the callback gets the firings still to come. With rTimes 2 and
            // period 3 it gets 1 at tick 3 and 0 at tick 6; at tick 9 the task is removed without
            // firing.
            task->Repeat();
            task->Recycle();
            CallGuarded(*task);
        } else {
            RemoveTask(task);
        }
    }
}

std::shared_ptr<Task> TimerTask::AddTask(int golableTime, std::function<void(int)> endFunc, std::string target,
                                         int rTimes) {
    auto task = std::make_shared<Task>(golableTime, std::move(endFunc), std::move(target), rTimes);
    AddTask(task);
    return task;
}

void TimerTask::AddTask(std::shared_ptr<Task> task) {
    BridgeReset::EnsureHook();
    if (task) taskList.push_back(std::move(task));
}

void TimerTask::RemoveTaskByTarget(const std::string& target) {
    // Searches from the back so that the newest match goes first; older tasks with the same tag
    // stay.
    for (auto i = taskList.size(); i-- > 0;) {
        if (taskList[i]->GetTarget() == target) {
            taskList.erase(taskList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task) {
    for (auto i = taskList.size(); i-- > 0;) {
        if (taskList[i] == task) {
            taskList.erase(taskList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool TimerTask::HaveTargetTask(const std::string& target) {
    return std::any_of(taskList.begin(), taskList.end(), [&](const auto& t) { return t->GetTarget() == target; });
}

size_t TimerTask::Count() { return taskList.size(); }

void TimerTask::ResetForTests() { taskList.clear(); }

}  // namespace Zeph::Extend
