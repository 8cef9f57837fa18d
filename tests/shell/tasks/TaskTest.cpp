#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/routine/Routines.h"
#include "shell/tasks/RoutineRunner.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TaskManager.h"
#include "tests/shell/ShellFixture.h"

using Kesh::Task;
using Kesh::TaskRoutine;
using Kesh::Wait;

namespace {
TaskRoutine Empty() { co_return; }

TaskRoutine Counting(int* steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_yield Wait::NextFrame();
    }
}

TaskRoutine MarkAfter(Wait wait, long* frame) {
    co_yield wait;
    *frame = engine::Time::frameCount;
}

engine::Routine MarkAfterSeconds(float seconds, bool realtime, long* frame) {
    if (realtime)
        co_await engine::WaitForSecondsRealtime(seconds);
    else
        co_await engine::WaitForSeconds(seconds);
    *frame = engine::Time::frameCount;
}

class RoutineHost : public engine::Behaviour {
public:
    Kesh::RoutineRunner runner;

protected:
    void Update() override { runner.RunFramePass(); }
};

TaskRoutine Throwing() {
    co_yield Wait::NextFrame();
    throw std::runtime_error("boom");
}
}  // namespace

using TaskTest = ShellTest;

TEST_F(TaskTest, NamesRunOnAndBlankNamesAreIgnored) {
    auto a = Task::Create(Empty(), false);
    auto b = Task::Create(Empty(), false);
    EXPECT_EQ(a->Name(), "Task1");
    EXPECT_EQ(b->Name(), "Task2");
    b->SetName("   ");
    EXPECT_EQ(b->Name(), "Task2");
    b->SetName("loader");
    EXPECT_EQ(b->Name(), "loader");
}

TEST_F(TaskTest, EmptyRoutineCompletesOneFrameAfterStartAndStartTwiceRunsOnce) {
    int started = 0, completed = 0;
    Task* seen = nullptr;
    auto task = Task::Create(
        Empty(), [&](Task& t) { ++completed, seen = &t; }, false);
    task->OnStart([&](Task&) { ++started; });
    task->Start();
    task->Start();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(seen, task.get());
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(task->IsRunning());
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TaskTest, PauseHoldsTheRoutineAndHandlersFireOnEveryCall) {
    int steps = 0, paused = 0, unpaused = 0;
    auto task = Task::Start(Counting(&steps, 100));
    task->OnPause([&](Task&) { ++paused; }).OnUnPause([&](Task&) { ++unpaused; });
    Frames(3);
    const int before = steps;
    task->Pause();
    task->Pause();
    Frames(5);
    EXPECT_EQ(steps, before);
    task->Unpause();
    task->Unpause();
    Frames(2);
    EXPECT_GT(steps, before);
    EXPECT_EQ(paused, 2);
    EXPECT_EQ(unpaused, 2);
}

TEST_F(TaskTest, StopWhilePausedFiresStopNextFrameAndNeverCompletes) {
    int steps = 0, stopped = 0, completed = 0;
    auto task = Task::Start(Counting(&steps, 100), [&](Task&) { ++completed; });
    task->OnStop([&](Task&) { ++stopped; });
    Frames(2);
    task->Pause();
    task->Stop();
    EXPECT_EQ(stopped, 0);
    Frames(1);
    EXPECT_EQ(stopped, 1);
    Frames(5);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(task->IsStoped());
}

TEST_F(TaskTest, ARoutineThatThrowsIsReportedAsStoppedNotCompleted) {
    int stopped = 0, completed = 0;
    auto task = Task::Start(Throwing(), [&](Task&) { ++completed; });
    task->OnStop([&](Task&) { ++stopped; });
    Frames(4);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(engine::Log::Contains("boom"));
}

TEST_F(TaskTest, ContinueWithRunsTheSecondRoutineAfterTheFirstCompletes) {
    std::vector<std::string> order;
    auto first = Task::Start([](std::vector<std::string>* o) -> TaskRoutine {
        co_yield Wait::Seconds(0.5f);
        o->push_back("first");
    }(&order));
    auto second = first->ContinueWith([](std::vector<std::string>* o) -> TaskRoutine {
        o->push_back("second");
        co_return;
    }(&order));
    EXPECT_FALSE(second->IsRunning());
    engine::Engine::Advance(0.4);
    EXPECT_TRUE(order.empty());
    engine::Engine::Advance(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(second->IsCompleted());
}

TEST_F(TaskTest, ContinueWithARunningTaskHoldsItWhereItWas) {
    int held = 0, gate = 0;
    auto runningOn = Task::Start(Counting(&held, 100));
    Frames(3);
    auto first = Task::Start(Counting(&gate, 5));
    first->ContinueWith(runningOn);
    const int at = held;
    Frames(4);
    EXPECT_EQ(held, at);  // held at once, without its pause handlers
    Frames(6);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_GT(held, at);
}

TEST_F(TaskTest, WhenAnyClampsItsCount) {
    struct Case {
        int count;
        int tasks;
        int finishFirst;  // how many of the tasks finish quickly
        bool completes;
    } cases[] = {{0, 2, 1, true}, {5, 2, 1, false}, {5, 2, 2, true}, {1, 0, 0, true}};
    for (const auto& c : cases) {
        std::vector<Task::Ptr> tasks;
        for (int i = 0; i < c.tasks; ++i)
            tasks.push_back(Task::Start(
                [](float s) -> TaskRoutine { co_yield Wait::Seconds(s); }(i < c.finishFirst ? 0.1f : 100.f)));
        auto any = Task::WhenAny(c.count, tasks);
        engine::Engine::Advance(0.5);
        EXPECT_EQ(any->IsCompleted(), c.completes) << "count " << c.count << " of " << c.tasks;
        for (auto& t : tasks) t->Stop();
        any->Stop();
    }
}

TEST_F(TaskTest, WhenAllWaitsForEveryTask) {
    auto quick = Task::Start([]() -> TaskRoutine { co_yield Wait::Seconds(0.1f); }());
    auto slow = Task::Start([]() -> TaskRoutine { co_yield Wait::Seconds(1.0f); }());
    auto all = Task::WhenAll({quick, slow});
    engine::Engine::Advance(0.5);
    EXPECT_FALSE(all->IsCompleted());
    engine::Engine::Advance(0.6);
    EXPECT_TRUE(all->IsCompleted());
}

TEST_F(TaskTest, TasksStepInTheOrderTheyStarted) {
    std::vector<std::string> order;
    auto step = [](std::vector<std::string>* o, std::string name) -> TaskRoutine {
        for (int i = 0; i < 2; ++i) {
            o->push_back(name);
            co_yield Wait::NextFrame();
        }
    };
    auto a = Task::Start(step(&order, "a"));
    auto b = Task::Start(step(&order, "b"));
    auto c = Task::Start(step(&order, "c"));
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(TaskTest, ManagerListsRunningTasksAndDropsFinishedOnesDuringItsTick) {
    auto* manager = Kesh::TaskManager::inst();
    int steps = 0;
    auto a = Task::Start(Counting(&steps, 100));
    auto b = Task::Start(Empty());
    auto c = Task::Start(Counting(&steps, 100));
    ASSERT_EQ(manager->taskInfos().size(), 3u);
    EXPECT_EQ(manager->taskInfos()[0].task, a);
    c->Stop();
    Frames(2);
    ASSERT_EQ(manager->taskInfos().size(), 1u);
    EXPECT_EQ(manager->taskInfos()[0].task, a);
    EXPECT_TRUE(manager->taskInfos()[0].running);
}

// The shell's stepped routines and the engine's read the game clock for Seconds and the real one for
// Realtime, and are due in the same frame: at half speed half a game second is 60 frames of 1/60 s.
TEST_F(TaskTest, StepperTimedWaitsResumeInTheSameFrameAsTheEnginesRoutines) {
    engine::Time::timeScale = 0.5f;
    auto host = engine::Node::Create("host")->AddComponent<RoutineHost>();
    long taskScaled = 0, taskReal = 0, routineScaled = 0, routineReal = 0;
    long start = engine::Time::frameCount;
    host->runner.Start(MarkAfter(Wait::Seconds(0.5f), &taskScaled));
    host->runner.Start(MarkAfter(Wait::Realtime(0.5f), &taskReal));
    engine::StartRoutine(*host, MarkAfterSeconds(0.5f, false, &routineScaled));
    engine::StartRoutine(*host, MarkAfterSeconds(0.5f, true, &routineReal));
    Frames(70);
    EXPECT_EQ(taskScaled - start, 60);
    EXPECT_EQ(taskReal - start, 30);
    EXPECT_EQ(routineScaled, taskScaled);
    EXPECT_EQ(routineReal, taskReal);
}
