// The mini-step panel: slide timings, the continue tap through the ad layer and the reward stars, the
// limit of two panels, and the new count of every level.
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/common/PointerEventData.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/MiniStepsUI.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "tests/levelflow/LevelFlowTestScene.h"

namespace {

// Checks the mini-step panel in the loaded main scene by calling MiniStepManager directly instead
// of playing a level. The tests report a completed stage, send a pointer press straight to the
// continue button and compare the times of the manager's events with the expected delays. Those
// times count from start, which a test sets again before each phase it measures.
class MiniStepTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        // Set before the scene loads. The flight of 0.5 s without delay is the 0.5 in the expected
        // close times below.
        Config().Menus.StarMovementTween = {Linear(0.5f), 0};
        harness.LoadScene("Main");
        harness.Frames(1);
        manager = MiniStepManager::Instance();
        ASSERT_NE(manager, nullptr);
        button = manager->_ministepContinueButton.Get();
        ASSERT_NE(button, nullptr);
        subs.push_back(MiniStepManager::OnMinistepReady.Subscribe([this] { readyAt = Now(); }));
        subs.push_back(MiniStepManager::OnMinistepScreenClosed.Subscribe([this] { closedAt = Now(); }));
        subs.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe([this] { goneAt = Now(); }));
    }
    double Now() const { return engine::Time::time - start; }
    // Calls the button's handler directly, with no screen position or hit test involved.
    void Tap() {
        engine::PointerEventData data;
        button->OnPointerDown(data);
    }
    glm::vec3 PanelAt() const { return manager->_base->LocalPosition(); }

    MiniStepManager* manager = nullptr;
    MinistepContinueButton* button = nullptr;
    std::vector<engine::Subscription> subs;
    // -1 marks an event that has not come yet; a repeated event overwrites the earlier time.
    double start = 0, readyAt = -1, closedAt = -1, goneAt = -1;
};

TEST_F(MiniStepTest, ThePanelSlidesInOpensItsButtonLaterAndSlidesOutAfterTheStars) {
    start = engine::Time::time;
    manager->OnStageCompleted();
    EXPECT_TRUE(button->GetNode()->ActiveSelf());
    EXPECT_FALSE(button->IsOpen());
    // The slide takes 0.4 s; two extra frames let it settle on the exact target.
    harness.Advance(0.4 + 2 * Frame);
    EXPECT_EQ(PanelAt(), manager->_baseTargetPos->LocalPosition());
    // About 0.73 s in total, just short of the 0.4 + 0.35 = 0.75 s at which the button opens; the
    // next 0.1 s passes that point.
    harness.Advance(0.3);
    EXPECT_LT(readyAt, 0);  // not before 0.35 s after the arrival
    EXPECT_FALSE(button->IsOpen());
    harness.Advance(0.1);
    EXPECT_NEAR(readyAt, 0.75, 3 * Frame);
    EXPECT_TRUE(button->IsOpen());

    int coins = TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins();
    // Restarts the clock, so the close times below count from the tap.
    start = engine::Time::time;
    Tap();  // the ad layer answers at once: the stars fly within this call
    EXPECT_FALSE(button->IsOpen());
    harness.Advance(0.6);
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins(), coins + Config().Game.LevelRewardAmount);
    // Now 1.8 s after the tap: the panel closes at 0.5 + 0.75 = 1.25 s and is gone at 1.65 s.
    harness.Advance(1.2);
    EXPECT_NEAR(closedAt, 0.5 + 0.75, 3 * Frame);  // star flight, then the continue delay
    EXPECT_NEAR(goneAt, 0.5 + 0.75 + 0.4, 3 * Frame);
    EXPECT_FALSE(button->GetNode()->ActiveSelf());
    EXPECT_EQ(PanelAt(), manager->_baseInitialPos->LocalPosition());
}

TEST_F(MiniStepTest, AThirdPanelShowsNothingUntilTheNextLevelStarts) {
    auto showAndClose = [this] {
        manager->OnStageCompleted();
        // One second is past the opening at 0.75 s, so the tap counts; the two seconds after it
        // cover the 1.65 s until the panel is gone.
        harness.Advance(1);
        Tap();
        harness.Advance(2);
    };
    showAndClose();
    showAndClose();
    // The log line stands for a panel being shown, so counting it reveals a third panel even if
    // that closed again.
    int lines = engine::Log::Count("_ministepContinueButton设置显示");
    EXPECT_EQ(lines, 2);
    manager->OnStageCompleted();
    harness.Advance(1);
    EXPECT_EQ(engine::Log::Count("_ministepContinueButton设置显示"), 2);
    EXPECT_FALSE(button->GetNode()->ActiveSelf());

    LevelManager::OnLevelInit.Raise();  // a new level: its steps must show again
    manager->OnStageCompleted();
    EXPECT_EQ(engine::Log::Count("_ministepContinueButton设置显示"), 3);
    EXPECT_TRUE(button->GetNode()->ActiveSelf());
}

TEST_F(MiniStepTest, TheStepCaptionCountsClosedPanels) {
    auto* steps = engine::SceneManager::FindObjectOfType<MiniStepsUI>(true);
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->_stepText->GetText(), "阶段 1");
    // Raised by hand: the caption depends on the event alone, so no panel has to be opened.
    MiniStepManager::OnMinistepScreenClosed.Raise();
    EXPECT_EQ(steps->_stepText->GetText(), "阶段 2");
    MiniStepManager::OnMinistepScreenClosed.Raise();
    EXPECT_EQ(steps->_stepText->GetText(), "阶段 3");
    EXPECT_TRUE(steps->_ministepCompleteIcons[1]->ActiveSelf());
    LevelManager::OnLevelInit.Raise();
    // A new level returns the caption to 1 and hides the icons, so no count carries over from the
    // last level.
    EXPECT_EQ(steps->_stepText->GetText(), "阶段 1");
    EXPECT_FALSE(steps->_ministepCompleteIcons[0]->ActiveSelf());
}

}  // namespace
