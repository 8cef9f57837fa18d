#pragma once
// The bridge's coarse task list, ticked once per second of scaled game time by the core manager.
// A task with rTimes = N >= 1 fires N times (arguments N-1 down to 0), golableTime ticks apart, and is
// removed one period after its last firing; rTimes = 0 never fires; rTimes = -1 fires every period.
// Callbacks may add tasks (first counted on the next heartbeat) and remove any task safely.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zeph::Extend {

class Task final {
public:
    Task(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes);

    void HeartBeat() {
        if (!pauseFlag) ++cTime;
    }
    bool IsEnd() const { return cTime >= golableTime; }
    void CallEndFunc() {
        if (endFunc) endFunc(rTimes);
    }
    void Recycle() { cTime = 0; }
    bool IsRepeat() const { return rTimes > 0; }
    void Repeat() { --rTimes; }
    void Pause() { pauseFlag = true; }
    void Resume() { pauseFlag = false; }
    bool IsRecycle() const { return isRecycle; }
    const std::string& GetTarget() const { return target; }
    int RemainingTimes() const { return rTimes; }
    int CountedTicks() const { return cTime; }
    bool IsPaused() const { return pauseFlag; }

private:
    int golableTime;  // period in ticks
    std::function<void(int)> endFunc;
    std::string target;
    bool isRecycle;
    int rTimes;
    int cTime = 0;
    bool pauseFlag = false;
};

class TimerTask final {
public:
    TimerTask() = delete;

    static void InitTimer();  // one heartbeat: every task counts one tick, newest first
    static std::shared_ptr<Task> AddTask(int golableTime, std::function<void(int)> endFunc, std::string target = "",
                                         int rTimes = 1);
    static void AddTask(std::shared_ptr<Task> task);
    static void RemoveTaskByTarget(const std::string& target);  // the newest task with that tag only
    static void RemoveTask(const std::shared_ptr<Task>& task);  // the newest entry of that task only
    static bool HaveTargetTask(const std::string& target);
    static size_t Count();
    static void ResetForTests();  // empties the list

private:
    static inline std::vector<std::shared_ptr<Task>> taskList;
};

}  // namespace Zeph::Extend
