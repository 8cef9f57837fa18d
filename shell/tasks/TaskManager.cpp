/*
 * Keeps an inspection list beside a runner that does the actual stepping. Update steps the
 * routines first and then refreshes the list, so an entry shows its task's state after this
 * frame's step. LateUpdate gives the runner its end-of-frame pass.
 */
#include "shell/tasks/TaskManager.h"

#include <algorithm>

namespace Kesh {

void TaskManager::AddTask(const Task::Ptr& task) {
    if (!task) return;
    if (std::any_of(infos.begin(), infos.end(), [&](auto& i) { return i.task == task; })) return;
    infos.push_back(TaskInfo{task->Name(), task->IsRunning(), task->IsPaused(), false, task});
}

void TaskManager::RunRoutine(TaskRoutine routine, std::string label) {
    runner.Start(std::move(routine), std::move(label));
}

void TaskManager::Update() {
    runner.RunFramePass();
    // Counts down so that an erase shifts only entries already visited.
    for (size_t i = infos.size(); i-- > 0;) {
        auto& info = infos[i];
        if (info.task->IsCompleted() || info.task->IsStoped()) {
            infos.erase(infos.begin() + static_cast<long>(i));
            continue;
        }
        info.name = info.task->Name();
        info.running = info.task->IsRunning();
        info.pause = info.task->IsPaused();
        info.stoped = false;
    }
}

void TaskManager::LateUpdate() { runner.RunEndOfFramePass(); }

void TaskManager::OnDestroy() {
    runner.StopAll();
    SingletonBehaviour::OnDestroy();
}

}  // namespace Kesh
