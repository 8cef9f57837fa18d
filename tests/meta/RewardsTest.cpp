// Coins and the stage-end rewarded claim, played through the harness: the counter follows every
// change, a burst credits whole shares, and the claim pays three times the level reward and ends the
// level once, never together with the next button.
#include <gtest/gtest.h>

#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/EnvironmentBase.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "meta/rewards/ClaimRV.h"
#include "meta/rewards/CoinSender.h"
#include "meta/rewards/CoinUpdater.h"
#include "tests/support/GameHarness.h"

namespace {

using TulvoSDK::PlayerPrefManager;

class Rewards : public ::testing::Test {
protected:
    // A returning player's level, its dressing passed with the debug key, up to its next button.
    void PlayToTheNextButton(eEnvironments environment = eEnvironments::IceCream) {
        engine::Prefs::SetInt("HighScoreLevel", 2);
        engine::Prefs::SetInt("CoinsAmount", 1000);
        harness.LoadScene("Main");
        auto* level = LevelManager::Instance();
        TulvoSDK::GameManagerBase::Instance()->StartGame();
        level->ActiveEnvironmentType = environment;
        level->Init();
        bool started = false;
        auto episode = EnvironmentBase::OnEnvironmentActions.Subscribe([&] { started = true; });
        for (int i = 0; i < 100 && level->ActiveStage != eStages::Environment; ++i) {
            if (!level->IsInputLocked && !level->IsHandBusy) harness.Key(engine::KeyCode::T);
            harness.Advance(0.2);
        }
        // The episode's own ending is not what these tests are about: it is cut short.
        ASSERT_TRUE(harness.AdvanceUntil([&] { return started; }, 20));
        level->ActiveEnvironment()->ActivateNextButton();
        ASSERT_TRUE(harness.AdvanceUntil(
            [&] {
                auto* button = NextButton();
                return button && button->IsOpen();
            },
            10));
        harness.Advance(1.5);  // the stage-change stars have landed
        completedSub = TulvoSDK::GameManagerBase::OnLevelCompleted.Subscribe([this] { ++completed; });
    }
    // The environment's own next button (the scene has an interface button of that name too).
    NextStageButton* NextButton() const {
        auto* environment = LevelManager::Instance()->ActiveEnvironment();
        auto* node = environment ? environment->NextButton.Get() : nullptr;
        return node && node->ActiveInHierarchy() ? node->GetComponent<NextStageButton>() : nullptr;
    }
    bool TapNext() {
        auto* button = NextButton();
        if (!button) return false;
        harness.TapAt(harness.ScreenPointOf(*button->GetNode()));
        return true;
    }
    int Coins() const { return PlayerPrefManager::Instance()->MidLevelCoins(); }

    GameHarness harness;
    int completed = 0;
    engine::Subscription completedSub;
};

TEST_F(Rewards, TheClaimPaysThreeTimesTheRewardAndCompletesTheLevelOnce) {
    PlayToTheNextButton();
    int before = Coins();
    ASSERT_NE(harness.Find("ClaimRV"), nullptr);
    ASSERT_TRUE(harness.Tap("ClaimRV"));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return completed > 0; }, 10));
    EXPECT_EQ(Coins() - before, 150);  // 3 x 50, and no stage-change star after it
    EXPECT_EQ(NextButton(), nullptr);
    // Through the hand-over to the diary, whose reset commits the coins.
    auto* game = TulvoSDK::GameManagerBase::Instance();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return game->GameState == TulvoSDK::eGameState::Idle; }, 10));
    EXPECT_EQ(completed, 1);
    int videos = 0;
    for (auto& call : harness.Android().CallsTo("openAd")) videos += call.ArgText(0) == "double_mfzs";
    EXPECT_EQ(videos, 1);
    EXPECT_EQ(PlayerPrefManager::CoinsAmount(), Coins());
}

TEST_F(Rewards, AFailedVideoLeavesTheClaimAndTheNextButtonAsTheyWere) {
    PlayToTheNextButton();
    int before = Coins();
    harness.Android().FailAd("double_mfzs");
    ASSERT_TRUE(harness.Tap("ClaimRV"));
    harness.Advance(2);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(NextButton()->IsOpen());
    EXPECT_EQ(completed, 0);

    ASSERT_TRUE(TapNext());  // the normal way: 50 coins
    ASSERT_TRUE(harness.AdvanceUntil([&] { return completed > 0; }, 10));
    harness.Advance(1);
    EXPECT_EQ(Coins() - before, 50);
    EXPECT_EQ(completed, 1);
}

TEST_F(Rewards, AVideoStillOnWhenTheNextButtonIsTakenPaysNothing) {
    PlayToTheNextButton();
    int before = Coins();
    ASSERT_TRUE(harness.Tap("ClaimRV"));
    ASSERT_TRUE(TapNext());  // before the video's answer
    ASSERT_TRUE(harness.AdvanceUntil([&] { return completed > 0; }, 10));
    harness.Advance(1);
    EXPECT_EQ(Coins() - before, 50);
    EXPECT_EQ(completed, 1);
}

TEST_F(Rewards, TheCounterShowsEveryChangeAndABurstCreditsWholeShares) {
    harness.LoadScene("Main");
    auto* counter = CoinUpdater::Instance();
    ASSERT_NE(counter, nullptr);
    auto* prefs = PlayerPrefManager::Instance();
    prefs->SetMidLevelCoins(40);
    prefs->SetMidLevelCoins(45);  // a second change restarts the punch from scale 1
    EXPECT_EQ(counter->_coinText->GetText(), "45");
    harness.Advance(1);
    EXPECT_EQ(counter->_coinIcon->LocalScale(), glm::vec3(1));

    // Ten coin images for 25 coins: 2 each, 20 in all, and one callback a coin.
    engine::Node* holder = engine::Node::Create("Burst", counter->GetNode());
    auto* sender = holder->AddComponent<CoinSender>();
    sender->_parentRect = engine::RectTransform::Of(holder);
    for (int i = 0; i < 10; ++i)
        sender->_coins.emplace_back(engine::RectTransform::Of(engine::Node::Create("Coin", holder)));
    int callbacks = 0;
    sender->SendCoins(25, [&] { ++callbacks; });
    harness.Advance(3);
    EXPECT_EQ(prefs->MidLevelCoins(), 65);
    EXPECT_EQ(counter->_coinText->GetText(), "65");
    EXPECT_EQ(callbacks, 10);
}

}  // namespace
