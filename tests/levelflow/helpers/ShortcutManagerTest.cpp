// The debug keys (only with the debug switch, never in the middle of a sequence) and the small utility
// components: the follower's yaw, the world-to-canvas converter without a canvas, and the pooled
// effect that goes home at once.
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/PoolManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/camera/RotationKeeper.h"
#include "levelflow/camera/ScreenPositionManager.h"
#include "levelflow/helpers/AutoPoolReturn.h"
#include "levelflow/helpers/ShortcutManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageDebug.h"
#include "tests/levelflow/LevelFlowTestScene.h"

using engine::KeyCode;

namespace {

// Presses keys in the Main scene and counts the game resets they cause.
class ShortcutTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        harness.LoadScene("Main");
        harness.Frames(1);
        prefs = TulvoSDK::PlayerPrefManager::Instance();
        level = LevelManager::Instance();
        ASSERT_TRUE(prefs && level);
        resets = TulvoSDK::GameManagerBase::OnGameReset.Subscribe([this] { ++resetCount; });
    }
    void TearDown() override {
        // The switch is static and outlives the test, so leaving it on would keep the keys active
        // in the tests that follow.
        ShortcutManager::DebugSwitch = false;
        LevelFlowTest::TearDown();
    }

    TulvoSDK::PlayerPrefManager* prefs = nullptr;
    LevelManager* level = nullptr;
    engine::Subscription resets;
    int resetCount = 0;
};

TEST_F(ShortcutTest, KeysResetOnlyWithTheDebugSwitch) {
#ifdef NDEBUG
    // This check is compiled only when NDEBUG is defined; in other builds the test covers just the
    // keys with the switch on.
    ShortcutManager::DebugSwitch = false;
    harness.Key(KeyCode::R);
    EXPECT_EQ(resetCount, 0);
#endif
    ShortcutManager::DebugSwitch = true;
    harness.Key(KeyCode::R);
    EXPECT_EQ(resetCount, 1);
    harness.Key(KeyCode::E);
    EXPECT_EQ(resetCount, 2);
}

TEST_F(ShortcutTest, QStepsBackOneLevelButNeverBelowTheFirstAndResetsEitherWay) {
    ShortcutManager::DebugSwitch = true;
    // The game starts at level 1, so there is nothing to step back to: the level stays at 1, but
    // the reset still happens.
    harness.Key(KeyCode::Q);
    EXPECT_EQ(prefs->CurrentLevel(), 1);
    EXPECT_EQ(resetCount, 1);
    prefs->SetCurrentLevel(3);
    harness.Key(KeyCode::Q);
    EXPECT_EQ(prefs->CurrentLevel(), 2);
    EXPECT_EQ(resetCount, 2);
}

TEST_F(ShortcutTest, KeysWaitWhileASequenceRuns) {
    ShortcutManager::DebugSwitch = true;
    level->LockInput();  // a piece is being fetched
    harness.Key(KeyCode::R);
    harness.Key(KeyCode::Q);
    EXPECT_EQ(resetCount, 0);
    EXPECT_TRUE(engine::Log::Contains("reset ignored: a sequence is running"));
    // The input lock has to go first, so that the finished state alone is what holds back the next
    // key.
    level->UnlockInput();

    TulvoSDK::GameManagerBase::Instance()->GameState = TulvoSDK::eGameState::Finished;  // the level-end chain
    harness.Key(KeyCode::R);
    EXPECT_EQ(resetCount, 0);
}

TEST(RotationKeeperYaw, TurnsTowardADampedToolYawWithinItsRange) {
    // A tool 20 degrees to either side of 180 turns the target by only 10. The yaws -176 and 184
    // are the same direction and must give the same 185, so the angle has to be wrapped before it
    // is compared with 180.
    const std::pair<float, float> cases[] = {{180, 180}, {200, 190}, {160, 170}, {184, 185}, {-176, 185}};
    for (auto [tool, target] : cases) EXPECT_FLOAT_EQ(RotationKeeper::TargetYaw(tool), target) << tool;
}

TEST_F(ShortcutTest, TheConverterWithoutACanvasGivesZeroAndKeepsItsLastResult) {
    auto* converter = ScreenPositionManager::Instance();
    ASSERT_NE(converter, nullptr);
    converter->CalculateScreenPosition(glm::vec3(1, 2, 0));
    // Remembered before the canvas is taken away: the call without one returns zero, but it must
    // not write that zero over the stored result.
    glm::vec2 last = converter->_anchoredPos;
    converter->_canvas = nullptr;
    EXPECT_EQ(converter->CalculateScreenPosition(glm::vec3(5, 5, 0)), glm::vec2(0, 0));
    EXPECT_EQ(converter->_anchoredPos, last);
}

TEST_F(ShortcutTest, ThePickerListsEveryEnvironmentAndWaitsWhileTheDiaryIsLocked) {
    StageDebug* picker = nullptr;
    {
        engine::BuildScope scope;
        engine::Node* panel = engine::Node::Create("Picker");
        picker = panel->AddComponent<StageDebug>();
        // The dropdown is assigned after the picker is added but before the scope closes; the
        // picker fills in the options when it starts up.
        picker->_dropdown = engine::Node::Create("Dropdown", panel)->AddComponent<engine::Dropdown>();
        picker->_Base = panel;
    }
    ASSERT_EQ(picker->_dropdown->Options().size(), 31u);
    std::vector<int> skipped;
    auto skip = StageDebug::OnEnvironmentSkip.Subscribe([&](int e) { skipped.push_back(e); });
    // The option's index is the environment number that the skip event carries.
    picker->_dropdown->SetValue(5);
    level->IsDiaryLock = true;
    picker->OnEnterButton();
    EXPECT_TRUE(skipped.empty());
    level->IsDiaryLock = false;
    // The press made under the lock is not remembered. The button has to be pressed again, and the
    // event is raised exactly once.
    picker->OnEnterButton();
    EXPECT_EQ(skipped, std::vector<int>{5});
}

TEST_F(ShortcutTest, APooledEffectGoesHomeAtOnceOrWithTheLevelsPoolReturn) {
    // The two delays are special values rather than times: -1 returns the effect at once, while 0
    // leaves it out until the level calls its pooled objects back. The name and delay are captured
    // by copy because the template runs later, when Dequeue needs an object and this loop is over.
    for (auto [name, delay] : {std::pair<const char*, float>{"QuickPuff", -1}, {"SlowPuff", 0}})  // -1: at once
        engine::Templates::Register(name, [name, delay](engine::Node* parent) {
            engine::Node* node = engine::Node::Create(name, parent);
            auto* back = node->AddComponent<AutoPoolReturn>();
            back->_delay = delay;
            // Must match the pool the effect is taken from below, as this is the type it is
            // returned under.
            back->_poolType = delay == -1 ? ePoolType::StarPof : ePoolType::BackType;
            return node;
        });
    auto* pool = TulvoSDK::PoolManager::Instance();
    ASSERT_NE(pool, nullptr);
    pool->PoolItemsDefinition[ePoolType::StarPof] = {false, "QuickPuff", {}, 0};
    pool->PoolItemsDefinition[ePoolType::BackType] = {false, "SlowPuff", {}, 0};
    engine::Node* quick = pool->Dequeue(ePoolType::StarPof);
    engine::Node* slow = pool->Dequeue(ePoolType::BackType);
    ASSERT_TRUE(quick && slow);
    harness.Frames(2);
    EXPECT_FALSE(quick->ActiveSelf());
    // After a whole second the slow effect is still out, which shows that its delay of 0 is not a
    // timer that has run down.
    harness.Advance(1);
    EXPECT_TRUE(slow->ActiveSelf());
    // The return works inside the event call, so no frame is needed before the check.
    LevelManager::OnPoolReturn.Raise();
    EXPECT_FALSE(slow->ActiveSelf());
}

}  // namespace
