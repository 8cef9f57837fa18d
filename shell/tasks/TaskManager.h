#pragma once
// The one scene object that runs every started Kesh::Task (created on first access, kept across
// scene loads), with an inspection list of the running tasks.
#include <string>
#include <vector>

#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/RoutineRunner.h"
#include "shell/tasks/Task.h"

namespace Kesh {

class TaskManager final : public SingletonBehaviour<TaskManager> {
public:
    static constexpr const char* FullTypeName = "Kesh.TaskManager";

    struct TaskInfo {
        std::string name;
        bool running = false;
        bool pause = false;
        bool stoped = false;
        Task::Ptr task;
    };

    // Tasks
    static Task::Ptr StartTask(TaskRoutine co) { return Task::Start(std::move(co)); }
    static Task::Ptr StartTask(TaskRoutine co, Task::Handler onCompleted) {
        return Task::Start(std::move(co), std::move(onCompleted));
    }
    static Task::Ptr CreateTask(TaskRoutine co, bool autoStart) { return Task::Create(std::move(co), autoStart); }
    static Task::Ptr CreateTask(TaskRoutine co, Task::Handler onCompleted, bool autoStart) {
        return Task::Create(std::move(co), std::move(onCompleted), autoStart);
    }
    void AddTask(const Task::Ptr& task);  // once per task
    void RunRoutine(TaskRoutine routine, std::string label);

    // Queries
    const std::vector<TaskInfo>& taskInfos() const { return infos; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    RoutineRunner runner;
    std::vector<TaskInfo> infos;
};

}  // namespace Kesh
