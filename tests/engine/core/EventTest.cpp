/*
 * Checks that an event handler stays subscribed just as long as its token, including when tokens
 * change during a raise or outlive the event. The last two tests step the engine by hand to check
 * work posted from another thread and the frame, scaled and fixed clocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/runtime/MainThreadQueue.h"
#include "engine/core/runtime/Time.h"

using namespace engine;

TEST(EventTest, HandlersRunInOrderAndTokensUnsubscribe) {
    Event<int> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    {
        auto b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
        e.Raise(1);
    }
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(EventTest, ChangesDuringRaiseUseTheSnapshot) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference and changes
    // them while the event is being raised.
    Subscription second, late;
    auto first = e.Subscribe([&] {
        calls.push_back("first");
        second.Release();                                      // removed before its turn: skipped
        late = e.Subscribe([&] { calls.push_back("late"); });  // added during the raise: next time
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    Subscription self;
    self = e.Subscribe([&] {
        calls.push_back("self");
        self.Release();
    });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
    calls.clear();
    // The second raise then has only the first handler left; it subscribes late again, which once
    // more misses the raise under way.
    late.Release();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(EventTest, SubscribingAgainIntoTheSameTokenDoesNotFireTwice) {
    Event<> e;
    int n = 0;
    Subscription token;
    token = e.Subscribe([&] { ++n; });
    // The new handler is subscribed before the assignment lets go of the old one, so the count
    // must come back down to 1.
    token = e.Subscribe([&] { ++n; });  // an OnEnable that runs twice
    e.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(e.ListenerCount(), 1u);
    token = {};
    e.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(e.HasListeners());
}

TEST(EventTest, TokenOutlivingTheEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Release();
    SUCCEED();
}

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsInTheNextFrame) {
    Engine::ResetForTests();
    int ran = 0;
    std::thread t([&] { MainThreadQueue::Post([&] { ++ran; }); });
    // Joining first makes the plain int fine to read here, and shows that posting alone runs
    // nothing.
    t.join();
    EXPECT_EQ(ran, 0);
    Engine::Step();
    EXPECT_EQ(ran, 1);
}

TEST(TimeTest, FramesAreSixtiethsAndFixedStepsFollowScaledTime) {
    Engine::ResetForTests();
    Engine::Advance(1.0);
    EXPECT_EQ(Time::frameCount, 60);
    EXPECT_NEAR(Time::time, 1.0, 1e-4);
    EXPECT_NEAR(Time::fixedTime, 1.0, 0.021);
    Time::timeScale = 0;
    double fixedBefore = Time::fixedTime;
    // With a scale of 0 only unscaled time moves, from 1.0 to 1.5.
    Engine::Advance(0.5);
    EXPECT_NEAR(Time::unscaledTime, 1.5, 1e-4);
    EXPECT_NEAR(Time::time, 1.0, 1e-4);
    EXPECT_EQ(Time::fixedTime, fixedBefore);
    Engine::ResetForTests();
}
