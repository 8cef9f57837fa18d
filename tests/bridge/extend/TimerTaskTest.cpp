#include "bridge/ad/ADManager.h"
#include "bridge/core/CoreManager.h"
#include "bridge/extend/Singleton.h"
#include "bridge/extend/Sys.h"
#include "bridge/extend/TimerTask.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "tests/bridge/BridgeFixture.h"

using namespace Zeph;
using Zeph::Extend::TimerTask;

TEST_F(BridgeTest, TaskFiresNTimesCountingDownAndLeavesOnePeriodLater) {
    std::vector<int> fired;
    TimerTask::AddTask(
        2, [&](int r) { fired.push_back(r); }, "t", 3);
    for (int i = 0; i < 6; ++i) TimerTask::InitTimer();
    EXPECT_EQ(fired, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(TimerTask::HaveTargetTask("t"));
    TimerTask::InitTimer();
    TimerTask::InitTimer();
    EXPECT_FALSE(TimerTask::HaveTargetTask("t"));
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(BridgeTest, EndlessZeroPeriodAndZeroRepeatTasks) {
    int endless = 0, everyTick = 0, never = 0;
    TimerTask::AddTask(
        2, [&](int r) { endless += (r == -1); }, "endless", -1);
    TimerTask::AddTask(
        0, [&](int) { ++everyTick; }, "zero", -1);
    TimerTask::AddTask(
        1, [&](int) { ++never; }, "none", 0);
    for (int i = 0; i < 6; ++i) TimerTask::InitTimer();
    EXPECT_EQ(endless, 3);
    EXPECT_EQ(everyTick, 6);
    EXPECT_EQ(never, 0);
    EXPECT_FALSE(TimerTask::HaveTargetTask("none"));
}

TEST_F(BridgeTest, PausedTaskKeepsItsCountAndRemoveByTargetTakesTheNewest) {
    int firstFired = 0;
    auto first = TimerTask::AddTask(
        1, [&](int) { ++firstFired; }, "same", -1);
    auto second = TimerTask::AddTask(
        1, [](int) {}, "same", -1);
    first->Pause();
    TimerTask::InitTimer();
    EXPECT_EQ(firstFired, 0);
    EXPECT_EQ(first->CountedTicks(), 0);
    first->Resume();
    TimerTask::RemoveTaskByTarget("same");
    EXPECT_EQ(TimerTask::Count(), 1u);
    TimerTask::InitTimer();
    EXPECT_EQ(firstFired, 1);  // the older task survived
}

TEST_F(BridgeTest, CallbacksMayAddAndRemoveTasksDuringAHeartbeat) {
    int added = 0, victim = 0;
    TimerTask::AddTask(
        1, [&](int) { ++victim; }, "victim", -1);
    TimerTask::AddTask(
        1,
        [&](int) {
            TimerTask::RemoveTaskByTarget("victim");
            TimerTask::AddTask(
                1, [&](int) { ++added; }, "added", 1);
        },
        "remover", 1);
    TimerTask::InitTimer();
    EXPECT_EQ(victim, 0);  // removed before its turn in this heartbeat
    EXPECT_EQ(added, 0);   // first counted on the next heartbeat
    TimerTask::InitTimer();
    EXPECT_EQ(added, 1);
}

TEST_F(BridgeTest, CoreManagerTicksOncePerScaledSecondAndNotAtTimeScaleZero) {
    CoreManager::Instance();
    int ticks = 0;
    TimerTask::AddTask(
        1, [&](int) { ++ticks; }, "count", -1);
    engine::Engine::Advance(3.05);
    EXPECT_EQ(ticks, 3);
    engine::Time::timeScale = 0;
    engine::Engine::Advance(5);
    EXPECT_EQ(ticks, 3);
    engine::Time::timeScale = 1;
}

TEST_F(BridgeTest, DestroyedManagerStopsTicksAndInstanceStaysNull) {
    auto* core = CoreManager::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetNode()->Name(), "CoreManager");
    EXPECT_EQ(core->ManagerTag(), "Core");
    EXPECT_EQ(CoreManager::Instance(), core);
    int ticks = 0;
    TimerTask::AddTask(
        1, [&](int) { ++ticks; }, "count", -1);
    engine::Engine::Destroy(core->GetNode());
    engine::Engine::Advance(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(CoreManager::Instance(), nullptr);
    EXPECT_NE(ADManager::Instance(), nullptr);  // other managers are unaffected
}

TEST_F(BridgeTest, ManagersSurviveSceneLoads) {
    engine::SceneManager::Register("Other", [] {});
    auto* ad = ADManager::Instance();
    engine::SceneManager::LoadScene("Other");
    EXPECT_EQ(ADManager::Instance(), ad);
}

namespace {
struct Counted : Zeph::Extend::Singleton<Counted> {
    static inline int inits = 0;
    void OnSingletonInit() override { ++inits; }
};
}  // namespace

TEST_F(BridgeTest, LockedSingletonInitialisesOnce) {
    Counted::ResetForTests();
    Counted::inits = 0;
    auto* a = &Counted::Instance();
    auto* b = &Counted::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Counted::inits, 1);
}

TEST_F(BridgeTest, FindChildPrefersADirectChildOverAnEarlierDeepOne) {
    auto* root = engine::Node::Create("root");
    auto* first = engine::Node::Create("first", root);
    auto* deep = engine::Node::Create("target", first);
    auto* direct = engine::Node::Create("target", root);
    EXPECT_EQ(Extend::Sys::FindChild(root, "target"), direct);
    EXPECT_EQ(Extend::Sys::FindChild(first, "target"), deep);
    EXPECT_EQ(Extend::Sys::FindChild(root, "nothing"), nullptr);
}

TEST_F(BridgeTest, ATaskThatThrowsIsLoggedAndTheOthersStillFire) {
    int fired = 0;
    TimerTask::AddTask(
        1, [&](int) { ++fired; }, "good", 2);
    TimerTask::AddTask(
        1, [](int) { throw std::runtime_error("broken answer"); }, "bad", 2);
    TimerTask::InitTimer();
    TimerTask::InitTimer();
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(engine::Log::Contains("TimerTask: the task \"bad\" failed: broken answer"));
}
