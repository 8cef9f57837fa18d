// The in-world next button: closed, open and dimmed looks, the owner-opened button, the reward label,
// each tap branch, and a button that has completed its stage taking no second tap.
#include "engine/core/SceneManager.h"
#include "engine/core/common/PointerEventData.h"
#include "engine/physics/BoxCollider.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/buttons/NextStageButtonUI.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/level/LevelManager.h"
#include "tests/levelflow/LevelFlowTestScene.h"

using engine::Node;

namespace {

// Works on a button built by Make, next to the real level manager and stages of the Main scene.
// The tests raise readiness themselves and read the result from the button's look, its node and
// the stage index.
class NextButtonTest : public LevelFlowTest {
protected:
    void SetUp() override {
        // The base SetUp clears the configuration, so it must come before the values below; called
        // after them it would throw them away.
        LevelFlowTest::SetUp();
        Config().Tweens.DefaultFadeTween = Linear(0.2f);
        Config().Menus.StarMovementTween = {Linear(0.5f), 0};
        harness.LoadScene("Main");
        harness.Frames(1);
        level = LevelManager::Instance();
        ASSERT_NE(level, nullptr);
        ASSERT_FALSE(level->EnvironmentStages.empty());
    }

    // Builds a closed button with a sprite, a collider and a reward label reading "?". The setup
    // callback runs last inside the build scope, so it can override the fields set here, and its
    // flags are in place before the button starts up. Flags set after Make returns come too late
    // for the label. The sprite member follows the newest button, so Alpha() never reads an
    // earlier one.
    template <class Setup>
    NextStageButton* Make(Setup setup) {
        engine::BuildScope scope;
        Node* node = Node::Create("TestNextButton");
        sprite = node->AddComponent<engine::SpriteRenderer>();
        auto* collider = node->AddComponent<engine::BoxCollider>();
        auto* button = node->AddComponent<NextStageButton>();
        button->_boxCollider = collider;
        Node* label = Node::Create("Reward", node);
        button->_rewardAmount = label->AddComponent<engine::Text>("?");
        setup(*button);
        return button;
    }
    NextStageButton* Make() {
        return Make([](NextStageButton&) {});
    }
    // Calls the pointer handler directly, so no hit test decides whether the tap lands. What the
    // tests see is the button's own decision to accept or ignore it.
    static void Tap(NextStageButton* button) {
        engine::PointerEventData data;
        button->OnPointerDown(data);
    }
    float Alpha() const { return sprite->GetColor().a; }

    LevelManager* level = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(NextButtonTest, OpensWhenTheStageIsReadyAndDimsWhileInputIsLocked) {
    NextStageButton* button = Make();
    EXPECT_FALSE(button->IsOpen());
    EXPECT_EQ(sprite->GetColor(), Config().Game.NextButtonClosedColor);

    level->LockInput();  // a closed button ignores lock changes
    // Waits longer than the 0.2 s fade, so a colour change started by the lock would be complete
    // and visible here.
    harness.Advance(0.3);
    EXPECT_EQ(sprite->GetColor(), Config().Game.NextButtonClosedColor);
    level->UnlockInput();

    LevelManager::OnStageReadyToPass.Raise();
    EXPECT_TRUE(button->IsOpen());
    harness.Advance(0.3);
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 1, 1, 1));

    level->LockInput();
    harness.Advance(0.3);
    // The lock dims an open button to 0.45 alpha instead of closing it, and unlocking fades it
    // back to 1.
    EXPECT_FLOAT_EQ(Alpha(), 0.45f);
    level->UnlockInput();
    harness.Advance(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(NextButtonTest, AnOwnerOpenedButtonStaysClosedOnReadiness) {
    // With this flag the stage's readiness is not enough: the button opens only when its owner
    // calls ButtonReady.
    NextStageButton* button = Make([](NextStageButton& b) { b._triggerManual = true; });
    LevelManager::OnStageReadyToPass.Raise();
    EXPECT_FALSE(button->IsOpen());
    button->ButtonReady();
    EXPECT_TRUE(button->IsOpen());
}

TEST_F(NextButtonTest, TheRewardLabelShowsTheVictoryPrefixOnlyWithTheVictoryLook) {
    struct Case {
        bool shengli, manual;
        std::string label;
    };
    // The third row keeps the "?" from Make: a button with a manual event leaves its label alone,
    // even with the victory look switched on.
    const Case cases[] = {{true, false, "奖励 : 50"}, {false, false, "50"}, {true, true, "?"}};
    // Has to be set before Make, because the label is already filled in when Make returns.
    Config().Game.LevelRewardAmount = 50;
    for (const auto& c : cases) {
        NextStageButton* button = Make([&](NextStageButton& b) {
            b.showShengli = c.shengli;
            b._manualEvent = c.manual;
        });
        EXPECT_EQ(button->_rewardAmount->GetText(), c.label);
        engine::Engine::Destroy(button->GetNode());
        harness.Frames(1);
    }
}

TEST_F(NextButtonTest, EachTapBranchHidesAndCompletesAsItsFlagsSay) {
    struct Case {
        const char* name;
        bool manual, second;
        int stagesPassed;
    };
    // Each tap hides the button, but the manual one leaves the stage index where it was (+0),
    // while the second-place and plain ones move it on by one (+1).
    const Case cases[] = {{"manual", true, false, 0}, {"second place", false, true, 1}, {"plain", false, false, 1}};
    for (const auto& c : cases) {
        level->UnlockHand();
        NextStageButton* button = Make([&](NextStageButton& b) {
            b._manualEvent = c.manual;
            b._hasSecond = c.second;
        });
        LevelManager::OnStageReadyToPass.Raise();
        // Read after the readiness event, so the difference measures the tap alone.
        int before = level->StageIndex();
        Tap(button);
        EXPECT_FALSE(button->GetNode()->ActiveSelf()) << c.name;
        EXPECT_EQ(level->StageIndex() - before, c.stagesPassed) << c.name;
        // Matters for the second-place row, the one that starts with the flag set: the tap uses
        // the flag up.
        EXPECT_FALSE(button->_hasSecond) << c.name;
        harness.Advance(0.5);
    }
    // Counted over all three taps, so just one of the branches writes this line.
    EXPECT_EQ(engine::Log::Count("点击关闭----00"), 1);
}

TEST_F(NextButtonTest, TapsWhileInputIsLockedAreIgnored) {
    NextStageButton* button = Make();
    LevelManager::OnStageReadyToPass.Raise();
    level->LockInput();
    int before = level->StageIndex();
    Tap(button);
    // The refused tap neither hides the button nor passes the stage, so the button can still be
    // used after the lock goes.
    EXPECT_TRUE(button->GetNode()->ActiveSelf());
    EXPECT_EQ(level->StageIndex(), before);
}

TEST_F(NextButtonTest, TheStarButtonFliesTheRewardCapturesAndCompletesOnceOnly) {
    // A stage change pays stars only while playing. In another state the coin check at the end
    // would hold even without the stars lock.
    TulvoSDK::GameManagerBase::Instance()->GameState = TulvoSDK::eGameState::Playing;
    Node* icon = Node::Create("StarIcon");
    // The icon selects the star path. The buttons without one pass the stage within the tap
    // itself; this one waits for the stars, the capture and a further delay.
    NextStageButton* button = Make([&](NextStageButton& b) { b._spriteIcon = icon; });
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    int coins = prefs->MidLevelCoins();
    int stage = level->StageIndex();
    double start = engine::Time::time, captureClickAt = -1;
    // Times the event from the tap: no frame runs between reading the start time and tapping, so
    // the expected value is just the 0.5 s flight of the stars.
    auto capture = NextStageButton::OnCaptureClick.Subscribe([&] { captureClickAt = engine::Time::time - start; });

    LevelManager::OnStageReadyToPass.Raise();
    Tap(button);
    // The button closes at the tap, long before the stage is passed. This is what keeps the later
    // readiness and the second tap from paying or completing twice.
    EXPECT_FALSE(button->IsOpen());
    LevelManager::OnStageReadyToPass.Raise();  // a later readiness does not reopen it...
    EXPECT_FALSE(button->IsOpen());
    Tap(button);  // ...and a second tap does nothing

    harness.Advance(0.55);
    EXPECT_NEAR(captureClickAt, 0.5, 3 * Frame);
    EXPECT_EQ(prefs->MidLevelCoins(), coins + Config().Game.LevelRewardAmount);
    // The log may already hold snapshot lines, so the test compares with this count rather than
    // with zero.
    int snapshotLines = engine::Log::Count("snapshot");
    harness.Advance(1.0);
    EXPECT_GT(engine::Log::Count("snapshot"), snapshotLines);  // Capture ran 1 s after the stars
    // At 1.55 s the capture is done, but the button is still visible and the stage has not changed
    // yet.
    EXPECT_TRUE(button->GetNode()->ActiveSelf());
    EXPECT_EQ(level->StageIndex(), stage);

    // Brings the clock to 0.55 + 1.0 + 1.65 = 3.2 s after the tap. The stars land at 0.5 s and the
    // stage passes 2.75 s later, at 3.25 s, so it must still be the old one here and the new one
    // at 3.4 s.
    harness.Advance(1.0 + 0.65);
    EXPECT_EQ(level->StageIndex(), stage);
    harness.Advance(0.2);
    EXPECT_EQ(level->StageIndex(), stage + 1);  // 2.75 s after the stars
    EXPECT_FALSE(button->GetNode()->ActiveSelf());
    EXPECT_EQ(prefs->MidLevelCoins(), coins + Config().Game.LevelRewardAmount);  // the lock ate the change's stars
    // The lock holds for a single stage change, so it is off again once the stage has passed.
    EXPECT_FALSE(StarController::Instance()->IsStarsLocked);
}

TEST_F(NextButtonTest, TheScreenButtonFollowsTheLockAndPassesOnePressPerReadiness) {
    auto* ui = engine::SceneManager::FindObjectOfType<NextStageButtonUI>(true);
    ASSERT_TRUE(ui && ui->_button);
    int presses = 0;
    auto pressed = NextStageButtonUI::OnNextStageButton.Subscribe([&] { ++presses; });
    LevelManager::OnStageReadyToPass.Raise();
    auto* button = ui->_button.Get();
    EXPECT_TRUE(button->GetNode()->ActiveSelf());
    EXPECT_TRUE(button->Interactable());
    level->LockInput();
    // The button follows the lock at once, with no frame in between.
    EXPECT_FALSE(button->Interactable());
    level->UnlockInput();
    EXPECT_TRUE(button->Interactable());

    ui->OnButton();
    ui->OnButton();  // the next stage must not be passed by the same readiness
    EXPECT_EQ(presses, 1);
    // Locking and unlocking after a press must not bring the button back: it needs an unused
    // readiness as well as free input. A plain "enable on unlock" would let the player pass a
    // stage that is not ready.
    level->LockInput();
    level->UnlockInput();
    EXPECT_FALSE(button->Interactable());
    LevelManager::OnStageReadyToPass.Raise();
    ui->OnButton();
    EXPECT_EQ(presses, 2);
}

}  // namespace
