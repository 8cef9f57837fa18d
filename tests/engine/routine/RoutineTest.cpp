/*
 * Checks coroutines that run on behalf of a Behaviour: when they start, in which frame each kind
 * of wait resumes, and when their frames are freed. A test starts a routine on the host, drives
 * the engine with Step or Advance, and then compares counters or frame numbers. Routine bodies
 * report through pointers to locals of the test, so those locals must outlive the routine.
 * StartRoutine runs a body at once up to its first wait, so a count of waits is also a count of
 * the frames after the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/routine/Routines.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

// Sets a flag when the routine frame that holds it is freed.
struct Guard {
    explicit Guard(bool* freed) : freed(freed) {}
    // Runs when the body ends, when an exception unwinds it, and also when a suspended coroutine
    // is destroyed, since its locals are destroyed with it.
    ~Guard() { *freed = true; }
    bool* freed;
};

class RoutineTest : public ::testing::Test {
public:
    // The host's node hangs under a parent so that a test can deactivate either the node itself or
    // something above it. Echo is off because several tests provoke errors on purpose.
    void SetUp() override {
        Engine::ResetForTests();
        Log::SetEcho(false);
        Log::Clear();
        parent = Node::Create("parent");
        node = Node::Create("host", parent);
        host = node->AddComponent<Host>();
    }
    // This runs after the locals of the test body are gone. A routine that holds a Guard must
    // therefore be freed inside the test, or the reset here would write through a dead pointer.
    void TearDown() override {
        Engine::ResetForTests();
        Log::SetEcho(true);
    }
    Node* parent = nullptr;
    Node* node = nullptr;
    Host* host = nullptr;
};

// Never ends by itself, so a freed frame can only be the result of a stop from outside. The first
// tick comes before the first wait, which makes the count one more than the number of frames since
// the start.
Routine CountFrames(int* ticks, bool* freed) {
    Guard guard(freed);
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopsAndFreesItsFrameWhenTheOwnerStopsBeingActive) {
    struct Case {
        const char* name;
        // Takes the fixture as a parameter because SetUp makes new nodes for each case; pointers
        // captured while the table is built would be out of date.
        std::function<void(RoutineTest&)> act;
    };
    std::vector<Case> cases = {
        {"behaviour disabled", [](RoutineTest& t) { t.host->SetEnabled(false); }},
        {"node deactivated", [](RoutineTest& t) { t.node->SetActive(false); }},
        {"parent deactivated", [](RoutineTest& t) { t.parent->SetActive(false); }},
        {"disabled and enabled again before the next frame",
         [](RoutineTest& t) {
             // The owner is active again by the next frame, so a check made once a frame would
             // miss the change. Enabling it must not revive the routine.
             t.host->SetEnabled(false);
             t.host->SetEnabled(true);
         }},
        {"node destroyed", [](RoutineTest& t) { Engine::Destroy(t.node); }},
        {"behaviour destroyed", [](RoutineTest& t) { Engine::Destroy(t.host); }},
        {"StopAllRoutines", [](RoutineTest& t) { StopAllRoutines(*t.host); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand to give each case a fresh engine, since the case before has disabled or
        // destroyed the nodes.
        SetUp();
        int ticks = 0;
        bool freed = false;
        RoutineHandle h = StartRoutine(*host, CountFrames(&ticks, &freed));
        EXPECT_EQ(ticks, 1);  // ran up to its first wait at once
        // Two frames on top of the immediate first tick give 1 + 2 = 3.
        Engine::Advance(2 * Time::FrameSeconds);
        ASSERT_EQ(ticks, 3);
        ASSERT_TRUE(h.IsRunning());

        c.act(*this);
        // The handle reports the stop at once, before any further frame. The freeing of the
        // coroutine is checked only after more frames have passed.
        EXPECT_FALSE(h.IsRunning());
        Engine::Advance(3 * Time::FrameSeconds);
        EXPECT_EQ(ticks, 3);
        EXPECT_TRUE(freed);
        EXPECT_EQ(RunningRoutineCount(), 0u);
    }
}

TEST_F(RoutineTest, StopRoutineFreesAtOnceAndASelfStopEndsAtTheNextWait) {
    int ticks = 0;
    bool freed = false;
    RoutineHandle h = StartRoutine(*host, CountFrames(&ticks, &freed));
    StopRoutine(h);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(h.IsRunning());
    StopRoutine(h);  // twice, and with an empty handle, is harmless
    StopRoutine({});

    // A routine that deactivates its own node runs on until it suspends, then is freed.
    bool selfFreed = false;
    int after = 0;
    // What the body needs comes in as parameters, which are copied into the coroutine frame.
    // Captures would stay in the lambda object, and a routine resumed after that object is gone
    // would read freed memory.
    auto selfStop = [](Node* n, bool* freedFlag, int* afterFlag) -> Routine {
        Guard guard(freedFlag);
        co_await NextFrame();
        n->SetActive(false);
        ++*afterFlag;  // still runs: stopping takes effect at the wait
        co_await NextFrame();
        ++*afterFlag;
    };
    StartRoutine(*host, selfStop(node, &selfFreed, &after));
    // This one step resumes the body, deactivates the node, counts once and frees the frame at the
    // second wait. The increment after that wait never runs, so the count stays at 1.
    Engine::Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(selfFreed);
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsUnderHalfTimeScale) {
    Time::timeScale = 0.5f;
    long scaledFrame = -1, realFrame = -1, zeroFrame = -1;
    auto wait = [](long* at, float seconds, bool realtime) -> Routine {
        if (realtime)
            co_await WaitForSecondsRealtime(seconds);
        else
            co_await WaitForSeconds(seconds);
        *at = Time::frameCount;
    };
    long start = Time::frameCount;
    StartRoutine(*host, wait(&scaledFrame, 1.0f, false));
    StartRoutine(*host, wait(&realFrame, 1.0f, true));
    StartRoutine(*host, wait(&zeroFrame, 0.0f, false));
    // Three seconds leave room for the slowest wait: at half speed one scaled second takes two
    // real ones, which is 120 frames.
    Engine::Advance(3.0);
    EXPECT_EQ(zeroFrame - start, 1);   // even a zero wait takes a frame
    EXPECT_EQ(realFrame - start, 60);  // one real second at 60 frames a second
    EXPECT_EQ(scaledFrame - start, 120);
}

TEST_F(RoutineTest, WaitUntilWhileAndFixedUpdate) {
    bool open = false;
    std::vector<std::string> trace;
    auto waiter = [](bool* flag, std::vector<std::string>* out) -> Routine {
        co_await WaitUntil([flag] { return *flag; });
        out->push_back("until " + std::to_string(Time::frameCount));
        co_await WaitWhile([flag] { return *flag; });
        out->push_back("while " + std::to_string(Time::frameCount));
    };
    long start = Time::frameCount;
    StartRoutine(*host, waiter(&open, &trace));
    Engine::Advance(5 * Time::FrameSeconds);
    EXPECT_TRUE(trace.empty());
    // The flag changes between frames. The sixth frame ends the first wait, and as the flag is
    // still true the body suspends again in WaitWhile; the seventh frame then sees it false.
    open = true;
    Engine::Step();
    open = false;
    Engine::Step();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"until " + std::to_string(start + 6), "while " + std::to_string(start + 7)}));

    // WaitForFixedUpdate resumes inside a fixed step, and not while time stands still.
    bool inFixed = false;
    int resumed = 0;
    auto fixed = [](bool* sawFixed, int* count) -> Routine {
        co_await WaitForFixedUpdate();
        *sawFixed = Time::inFixedStep;
        ++*count;
    };
    Time::timeScale = 0;
    StartRoutine(*host, fixed(&inFixed, &resumed));
    // Half a second of frames goes by with time stopped, and no fixed step may come out of it.
    Engine::Advance(0.5);
    EXPECT_EQ(resumed, 0);
    Time::timeScale = 1;
    Engine::Step();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(inFixed);

    // WaitForEndOfFrame resumes once the frame is over, still in that frame.
    long endFrame = -1;
    // Starts as the opposite of the expected value, so the check also fails if the routine never
    // resumes.
    bool wasInFrame = true;
    auto end = [](long* at, bool* inFrame) -> Routine {
        co_await WaitForEndOfFrame();
        *at = Time::frameCount;
        *inFrame = Engine::InFrame();
    };
    StartRoutine(*host, end(&endFrame, &wasInFrame));
    Engine::Step();
    // The step is over, but frameCount still names the frame it ran, so equality shows that the
    // routine did not slip into the next one.
    EXPECT_EQ(endFrame, Time::frameCount);
    EXPECT_FALSE(wasInFrame);
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineResumesTheFrameItEnds) {
    std::vector<std::string> trace;
    auto child = [](std::vector<std::string>* out, int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        out->push_back("child done " + std::to_string(Time::frameCount));
    };
    // Started first, so it is checked before the child each frame: it must still wake in the child's frame.
    auto parentRoutine = [](std::vector<std::string>* out, RoutineHandle* other) -> Routine {
        // The handle is still empty when this routine starts and is filled in on the line after.
        // Waiting a frame first, and taking a pointer to the handle, lets the await see the real
        // one.
        co_await NextFrame();
        co_await *other;
        out->push_back("parent " + std::to_string(Time::frameCount));
    };
    RoutineHandle childHandle;
    long start = Time::frameCount;
    StartRoutine(*host, parentRoutine(&trace, &childHandle));
    childHandle = StartRoutine(*host, child(&trace, 3));
    Engine::Advance(5 * Time::FrameSeconds);
    // The child waits for three frames, so both lines carry the frame start + 3.
    std::string f = std::to_string(start + 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"child done " + f, "parent " + f}));

    // co_await of a Routine value starts it on the same owner and waits for it; one that never
    // suspends does not cost a frame.
    trace.clear();
    // The captured child lives in the lambda object and not in the coroutine frame, so nested has
    // to stay in scope until the routine is done.
    auto nested = [child](std::vector<std::string>* out) -> Routine {
        co_await child(out, 0);
        out->push_back("after instant " + std::to_string(Time::frameCount));
        co_await child(out, 2);
        out->push_back("after nested " + std::to_string(Time::frameCount));
    };
    start = Time::frameCount;
    StartRoutine(*host, nested(&trace));
    Engine::Advance(3 * Time::FrameSeconds);
    // With 0 frames the child ends inside the start call, so its line and the one after it both
    // carry the start frame. The second child takes two frames, and nothing is added on top for
    // the nesting.
    std::string s0 = std::to_string(start), s2 = std::to_string(start + 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"child done " + s0, "after instant " + s0, "child done " + s2,
                                               "after nested " + s2}));

    // A waited-on routine that is stopped releases its waiter.
    trace.clear();
    bool freed = false;
    int ticks = 0;
    // This child never finishes by itself, so a waiter that was not released by the stop would
    // hang for good.
    childHandle = StartRoutine(*host, CountFrames(&ticks, &freed));
    StartRoutine(*host, parentRoutine(&trace, &childHandle));
    Engine::Advance(3 * Time::FrameSeconds);
    EXPECT_TRUE(trace.empty());
    StopRoutine(childHandle);
    Engine::Step();
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineTest, RefusedStartsAndThrowingRoutinesAreLogged) {
    bool ran = false;
    auto body = [](bool* flag) -> Routine {
        *flag = true;
        co_return;
    };
    node->SetActive(false);
    // Calling body only creates the coroutine; its code is run by StartRoutine. A refused start
    // therefore leaves the flag untouched, and the returned handle is not running.
    RoutineHandle h = StartRoutine(*host, body(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::Contains("StartRoutine: 'host' is inactive"));
    node->SetActive(true);

    bool freed = false;
    auto thrower = [](bool* freedFlag) -> Routine {
        Guard guard(freedFlag);
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    h = StartRoutine(*host, thrower(&freed));
    // The exception is raised inside this step and must not leave it. Unwinding destroys the
    // guard, and the log line names the owner's node.
    Engine::Step();
    EXPECT_TRUE(freed);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::Contains("Routine on 'host' threw: boom"));
    Engine::Step();  // the engine goes on
}

TEST_F(RoutineTest, ResetFreesEveryRoutine) {
    bool freed = false;
    int ticks = 0;
    RoutineHandle h = StartRoutine(*host, CountFrames(&ticks, &freed));
    Engine::ResetForTests();
    EXPECT_TRUE(freed);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(RunningRoutineCount(), 0u);
}

}  // namespace

namespace {
// The wait is far longer than any run of the tests, so the frame can be freed only from outside.
Routine WaitForever(bool* freed) {
    Guard guard(freed);
    co_await WaitForSeconds(1e9);
}
}  // namespace

// No frame comes after the end of a run, so a paused routine is freed by the shutdown itself.
TEST_F(RoutineTest, ShutdownFreesThePausedRoutinesOfTornDownOwners) {
    bool freed = false;
    StartRoutine(*host, WaitForever(&freed));
    Engine::Step();
    // Shows that the routine is still paused here, so the flag seen afterwards was set by the
    // shutdown.
    ASSERT_FALSE(freed);
    Engine::Shutdown();
    EXPECT_TRUE(freed);
    EXPECT_EQ(0u, RunningRoutineCount());
}
