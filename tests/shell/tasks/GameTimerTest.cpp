#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "shell/tasks/GameTimer.h"
#include "tests/shell/ShellFixture.h"

using Kesh::GameTimer;

using GameTimerTest = ShellTest;

TEST_F(GameTimerTest, InvalidArgumentsGiveNoRecord) {
    auto* timer = GameTimer::inst();
    EXPECT_EQ(timer->AddTimer(0, [] {}), nullptr);
    EXPECT_EQ(timer->AddTimer(1, nullptr), nullptr);
    EXPECT_EQ(timer->AddFrameTimer(0, 1, [] {}), nullptr);
    EXPECT_EQ(timer->SecondsTimerCount() + timer->FrameTimerCount(), 0u);
}

TEST_F(GameTimerTest, LoopsFireOncePerPeriodOnTheirClock) {
    struct Case {
        const char* name;
        int loops;
        bool unscale;
        float timeScale;
        double seconds;
        int expected;
    } cases[] = {
        {"three loops of game time", 3, false, 1, 3.2, 3},
        {"finished after three", 3, false, 1, 6.0, 3},
        {"time scale 0 stops game time", 3, false, 0, 5.0, 0},
        {"real time ignores the scale", 3, true, 0, 3.2, 3},
        {"half speed", 3, false, 0.5f, 3.2, 1},
        {"for ever", -1, false, 1, 5.2, 5},
    };
    for (const auto& c : cases) {
        auto* timer = GameTimer::inst();
        int fired = 0;
        auto record = timer->AddTimer(1, c.loops, c.unscale, [&] { ++fired; });
        engine::Time::timeScale = c.timeScale;
        engine::Engine::Advance(c.seconds);
        engine::Time::timeScale = 1;
        EXPECT_EQ(fired, c.expected) << c.name;
        timer->RemoveTimer(record);
    }
}

TEST_F(GameTimerTest, ALongStallFiresOnceAndTheNextPeriodStartsFromZero) {
    int fired = 0;
    auto record = GameTimer::inst()->AddTimer(1, -1, false, [&] { ++fired; });
    record->secondsPassed = 2.5f;  // as after a frame of 2.5 s against a period of 1 s
    Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(record->secondsPassed, 0);
}

TEST_F(GameTimerTest, FrameTimersCountFramesAndBoundRecordsDieWithTheirObject) {
    auto* timer = GameTimer::inst();
    int frames = 0, bound = 0;
    timer->AddFrameTimer(3, 2, [&] { ++frames; });
    auto* obj = engine::Node::Create("owner");
    timer->AddTimer(0.5f, [&] { ++bound; })->Bind(obj);
    Frames(2);
    EXPECT_EQ(frames, 0);
    engine::Engine::Destroy(obj);
    Frames(4);
    EXPECT_EQ(frames, 2);
    engine::Engine::Advance(1);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(timer->SecondsTimerCount(), 0u);
}

TEST_F(GameTimerTest, WaitUtilFiresOnceInTheFirstPassWhereTheConditionHolds) {
    auto* timer = GameTimer::inst();
    bool open = false;
    int fired = 0;
    timer->WaitUtil([&] { return open; }, [&] { ++fired; });
    Frames(3);
    EXPECT_EQ(fired, 0);
    open = true;
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer->WaitCount(), 0u);
}

TEST_F(GameTimerTest, RecordsChangedDuringAPassAreNeitherSkippedNorRepeated) {
    auto* timer = GameTimer::inst();
    int a = 0, b = 0, added = 0;
    Kesh::Action<> actB = [&] { ++b; };
    // Walked from the end: the last record removes the middle one before its turn and adds one
    // that is first seen at the next pass.
    timer->AddFrameTimer(1, -1, [&] { ++a; });
    timer->AddFrameTimer(1, -1, actB);
    timer->AddFrameTimer(1, 1, [&] {
        timer->RemoveFrameTimer(actB);
        timer->AddFrameTimer(1, 1, [&] { ++added; });
    });
    Frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(added, 0);
    Frames(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(added, 1);
}
