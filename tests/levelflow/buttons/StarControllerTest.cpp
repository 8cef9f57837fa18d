// Reward stars: 10 coins per stage change while playing, the one-change lock, the order of the
// arrival callback and the crediting, and flights that share a slot.
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/level/LevelManager.h"
#include "tests/levelflow/LevelFlowTestScene.h"

namespace {

// Uses the star controller, coin store and game manager of the Main scene. Coins are compared with
// a count read beforehand, as the starting amount is not fixed here.
class StarTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        // A flight takes 0.5 s after a 0.1 s delay, so a reward arrives about 0.6 s after it is
        // started. The waits in the tests below are chosen around that moment.
        Config().Menus.StarMovementTween = {Linear(0.5f), 0.1f};
        harness.LoadScene("Main");
        harness.Frames(1);
        stars = StarController::Instance();
        prefs = TulvoSDK::PlayerPrefManager::Instance();
        game = TulvoSDK::GameManagerBase::Instance();
        ASSERT_TRUE(stars && prefs && game);
    }
    int Coins() const { return prefs->MidLevelCoins(); }

    StarController* stars = nullptr;
    TulvoSDK::PlayerPrefManager* prefs = nullptr;
    TulvoSDK::GameManagerBase* game = nullptr;
};

TEST_F(StarTest, AStageChangeWhilePlayingPaysTenOnArrival) {
    game->GameState = TulvoSDK::eGameState::Playing;
    int before = Coins();
    engine::Node* slot = stars->_starParent[0]->GetNode();
    EXPECT_FALSE(slot->ActiveSelf());  // no star shows at rest
    // The checks at 0.5 s and 0.7 s lie on either side of the arrival at 0.6 s. The coins come
    // with the star, not with the stage change, and the slot is hidden again after landing.
    LevelManager::OnStageChanged.Raise();
    harness.Advance(0.5);
    EXPECT_EQ(Coins(), before);  // still in the air
    EXPECT_TRUE(slot->ActiveSelf());
    harness.Advance(0.2);
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(stars->FlightsInAir(), 0);
    EXPECT_FALSE(slot->ActiveSelf());
}

TEST_F(StarTest, TheLockIsUsedUpByOneChangeInOrOutOfPlay) {
    struct Case {
        TulvoSDK::eGameState state;
        bool locked;
        int paid;
    };
    // No row pays: out of play there is no reward, and in play the lock holds it back. The lock is
    // cleared in the Idle and Finished rows too, so a lock set just before the level ends cannot
    // swallow a reward of the next one.
    const Case cases[] = {
        {TulvoSDK::eGameState::Idle, false, 0},
        {TulvoSDK::eGameState::Idle, true, 0},
        {TulvoSDK::eGameState::Playing, true, 0},
        {TulvoSDK::eGameState::Finished, true, 0},
    };
    for (const auto& c : cases) {
        game->GameState = c.state;
        stars->IsStarsLocked = c.locked;
        int before = Coins();
        LevelManager::OnStageChanged.Raise();
        // Waits well past the 0.6 s arrival, so a wrongly started flight would have paid by now
        // and would show in the difference.
        harness.Advance(1);
        EXPECT_EQ(Coins() - before, c.paid) << static_cast<int>(c.state) << " locked " << c.locked;
        EXPECT_FALSE(stars->IsStarsLocked);
    }
    game->GameState = TulvoSDK::eGameState::Playing;  // the lock is gone: the next change pays
    int before = Coins();
    LevelManager::OnStageChanged.Raise();
    harness.Advance(1);
    EXPECT_EQ(Coins() - before, 10);
}

TEST_F(StarTest, TheArrivalCallbackSeesTheOldCountAndSharedSlotsLoseNoReward) {
    int before = Coins();
    int seen = -1;
    // The callback runs before the coins are added, so it reads the old count. Code that needs the
    // new total cannot read it there.
    stars->MoveStars(nullptr, 50, [&] { seen = Coins(); });
    harness.Advance(1);
    EXPECT_EQ(seen, before);
    EXPECT_EQ(Coins(), before + 50);

    ASSERT_EQ(stars->_starParent.size(), 3u);
    before = Coins();
    // Three slots serve four flights at the same time. Each flight keeps its own reward although
    // two share a star: 4 × 5 = 20 coins.
    for (int i = 0; i < 4; ++i) stars->MoveStars(nullptr, 5, {});  // the fourth reuses the first slot
    harness.Advance(1);
    EXPECT_EQ(Coins(), before + 20);
}

}  // namespace

TEST_F(StarTest, CoinsAtTheirLimitStayThereInsteadOfWrapping) {
    engine::Prefs::SetInt("CoinsAmount", 2147483647);
    // Starting a level makes the coin store take up the saved amount, and it is cut down to the
    // limit on the way in.
    TulvoSDK::GameManagerBase::OnLevelStarted.Raise();
    EXPECT_EQ(Coins(), 999999999);
    game->GameState = TulvoSDK::eGameState::Playing;
    // A stage change adds 10, and 999999999 + 10 would still fit in an int. The count is therefore
    // held by the limit itself, not by the range of the type.
    LevelManager::OnStageChanged.Raise();
    harness.Advance(0.7);
    EXPECT_EQ(Coins(), 999999999);
    prefs->ForceUpdateCoins(2147483647);
    EXPECT_EQ(TulvoSDK::PlayerPrefManagerBase::CoinsAmount(), 999999999);
    // The lower end is held as well: a large negative amount leaves zero coins, never a negative
    // count.
    prefs->ForceUpdateCoins(-2147483647);
    EXPECT_EQ(TulvoSDK::PlayerPrefManagerBase::CoinsAmount(), 0);
}
