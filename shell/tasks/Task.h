#pragma once
// A named routine that callers can pause, resume and stop, with handlers for each change, a
// continuation, and groups to wait on. Started tasks run on Kesh::TaskManager. Tasks are shared:
// the manager holds a running task until its wrapper ends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/tasks/Action.h"
#include "shell/tasks/TaskRoutine.h"

namespace Kesh {

class Task final : public std::enable_shared_from_this<Task> {
public:
    using Ptr = std::shared_ptr<Task>;
    using Handler = Action<Task&>;

    // Creating and starting
    static Ptr Create(TaskRoutine co, Handler onCompleted, bool autoStart);
    static Ptr Create(TaskRoutine co, bool autoStart);
    static Ptr Start(TaskRoutine co);
    static Ptr Start(TaskRoutine co, Handler onCompleted);
    Task& Start();  // no-op while running; else registers with the manager, runs, then onStarted

    // Controlling
    void Pause();                            // acts and calls onPaused also when already paused
    void Unpause();                          // likewise, onUnpaused
    void Stop();                             // onStoped runs when the wrapper next resumes
    Task& SetName(const std::string& name);  // a blank name is ignored
    Task& OnStart(Handler act);              // an empty handler is ignored
    Task& OnPause(Handler act);
    Task& OnUnPause(Handler act);
    Task& OnComplete(Handler act);
    Task& OnStop(Handler act);
    void AddOnStarted(Handler act) { Add(onStarted, act); }
    void RemoveOnStarted(const Handler& act) { Remove(onStarted, act); }
    void AddOnPaused(Handler act) { Add(onPaused, act); }
    void RemoveOnPaused(const Handler& act) { Remove(onPaused, act); }
    void AddOnUnpaused(Handler act) { Add(onUnpaused, act); }
    void RemoveOnUnpaused(const Handler& act) { Remove(onUnpaused, act); }
    void AddOnCompleted(Handler act) { Add(onCompleted, act); }
    void RemoveOnCompleted(const Handler& act) { Remove(onCompleted, act); }
    void AddOnStoped(Handler act) { Add(onStoped, act); }
    void RemoveOnStoped(const Handler& act) { Remove(onStoped, act); }

    // Chaining and groups
    Ptr ContinueWith(TaskRoutine co, Handler onCompleted = {});  // created now, started after this completes
    Ptr Then(TaskRoutine co, Handler onCompleted = {}) { return ContinueWith(std::move(co), std::move(onCompleted)); }
    Ptr ContinueWith(Ptr task);  // holds task (even a running one) until this completes
    Ptr Then(Ptr task) { return ContinueWith(std::move(task)); }
    static Ptr WhenAll(std::vector<Ptr> tasks);
    static Ptr WhenAny(std::vector<Ptr> tasks) { return WhenAny(1, std::move(tasks)); }
    static Ptr WhenAny(int count, std::vector<Ptr> tasks);  // count clamped to 1..number of tasks

    // Queries
    const std::string& Name() const { return name; }
    bool IsRunning() const { return isRunning; }
    bool IsCompleted() const { return isCompleted; }
    bool IsPaused() const { return isPaused; }
    bool IsStoped() const { return isStoped; }

    // Tests
    static void ResetForTests();  // numbering starts again at Task1

    struct Private {};
    Task(Private, TaskRoutine co);
    void ReleaseHold();  // a continuation's hold ends (no onUnpaused)

private:
    static TaskRoutine Wrapper(Ptr self);
    static void Add(std::vector<Handler>& list, Handler act);
    static void Remove(std::vector<Handler>& list, const Handler& act);
    void Fire(const std::vector<Handler>& list);

    static inline uint32_t nextTaskId = 0;
    std::string name;
    bool isRunning = false;
    bool isCompleted = false;
    bool isPaused = false;
    bool isStoped = false;
    std::vector<Handler> onStarted, onPaused, onUnpaused, onCompleted, onStoped;
    TaskRoutine routine;
};

}  // namespace Kesh
