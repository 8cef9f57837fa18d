// The daily reward calendar over simulated days, opened as the diary opens it: tile states from the
// saved index and day of the year, coin and cloth claims, the video's double and early claims, the
// close button, and the two mended ends (no way out once every tile is claimed; a short reward list).
#include <gtest/gtest.h>

#include <chrono>

#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/MenuManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/rewards/Screen_DailyReward.h"
#include "tests/support/GameHarness.h"

namespace {

using TulvoSDK::PlayerPrefManager;
using namespace std::chrono;

class Calendar : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetLocalOffsetForTests(minutes(0));
        SetDay(2027, 1, 1);
    }
    void TearDown() override {
        engine::Clock::ResetForTests();
        TulvoSDK::GameConfig::ClearForTests();
    }
    static void SetDay(int year, int month, int day) {
        engine::Clock::SetNowForTests(
            sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))) +
            hours(10));
    }
    void Load() {
        engine::Prefs::SetInt("HighScoreLevel", 2);
        engine::Prefs::SetInt("CoinsAmount", 500);
        harness.LoadScene("Main");
        harness.Advance(5);  // the run's own memory unlock
        screen =
            dynamic_cast<Screen_DailyReward*>(TulvoSDK::MenuManagerBase::Instance()->GetScreen("Screen_DailyReward"));
        ASSERT_NE(screen, nullptr);
    }
    void Open() {
        TulvoSDK::MenuManagerBase::Instance()->OpenMenuScreen("Screen_DailyReward");
        harness.Advance(0.5);
    }
    bool IsOpen() const { return screen->GetNode()->ActiveSelf(); }
    std::vector<eRewardState> States() const {
        std::vector<eRewardState> out;
        for (auto& tile : screen->_dailyRewardItems) out.push_back(tile->State());
        return out;
    }
    bool Shown(const std::string& name) const { return harness.Find(name) != nullptr; }
    int Coins() const { return PlayerPrefManager::Instance()->MidLevelCoins(); }
    void TapGet() { harness.TapAt(harness.ScreenPointOf(*screen->_GetButton->GetNode())); }
    void CloseAfterClaim() {
        harness.Advance(1.5);  // the close button comes 1 s after the claim
        ASSERT_EQ(screen->_GetButtonText->GetText(), "关闭");
        TapGet();
        harness.Advance(0.5);
        ASSERT_FALSE(IsOpen());
    }

    GameHarness harness;
    Screen_DailyReward* screen = nullptr;
    const eRewardState T = eRewardState::Taken, R = eRewardState::Ready, X = eRewardState::Next,
                       N = eRewardState::Normal;
};

TEST_F(Calendar, AFreshInstallOnTheFirstOfJanuaryClaimsTheFirstTileAndIsClosedByItsButton) {
    Load();
    Open();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(States(), (std::vector<eRewardState>{R, N, N, N, N, N, N}));
    auto* level = LevelManager::Instance();
    EXPECT_TRUE(level->IsSettingsOpen && level->IsDiaryLock && level->IsHandBusy && level->IsInputLocked);
    EXPECT_EQ(screen->_dailyRewardItems[0]->_dayText->GetText(), "第1天");
    EXPECT_EQ(screen->_dailyRewardItems[0]->_rewardText->GetText(), "+50");

    int before = Coins();
    TapGet();
    harness.Advance(0.2);
    EXPECT_EQ(PlayerPrefManager::LastRewardIndex(), 0);
    EXPECT_EQ(PlayerPrefManager::LastRewardDate(), 1);  // counted from 1
    EXPECT_EQ(States(), (std::vector<eRewardState>{T, X, N, N, N, N, N}));
    harness.Advance(1.5);
    EXPECT_EQ(Coins() - before, 50);
    EXPECT_EQ(PlayerPrefManager::CoinsAmount(), 550);  // committed on the star's arrival
    CloseAfterClaim();
    EXPECT_FALSE(level->IsSettingsOpen || level->IsDiaryLock || level->IsHandBusy || level->IsInputLocked);
}

TEST_F(Calendar, TheNextDayIsReadyTheSameDayIsNextAndVideosDoubleOrTakeItEarly) {
    engine::Prefs::SetInt("LastRewardIndex", 0);
    engine::Prefs::SetInt("LastRewardDate", 1);
    SetDay(2027, 1, 2);
    Load();
    harness.Android().SetAdReady("sign_mfzs", true);
    Open();
    EXPECT_EQ(States(), (std::vector<eRewardState>{T, R, N, N, N, N, N}));
    ASSERT_TRUE(Shown("DailyRewardDoubleButton"));  // a coin tile with the video ready
    int before = Coins();
    harness.Tap("DailyRewardDoubleButton");
    harness.Advance(2.5);
    EXPECT_EQ(Coins() - before, 200);  // twice the 100
    EXPECT_EQ(States(), (std::vector<eRewardState>{T, T, X, N, N, N, N}));
    EXPECT_EQ(screen->_GetButtonText->GetText(), "关闭");

    // The same day: tile 2 (a bag) is offered early for a video; taken, tile 3 is the next.
    auto* bag = screen->_dailyRewardItems[2].Get();
    ASSERT_TRUE(bag->_RV->ActiveSelf());
    harness.TapAt(harness.ScreenPointOf(*bag->GetNode()));
    harness.Advance(2);
    EXPECT_EQ(States(), (std::vector<eRewardState>{T, T, T, X, N, N, N}));
    EXPECT_NE(PlayerPrefManager::ClothStates().find("Bag_3"), std::string::npos);
    CloseAfterClaim();
}

TEST_F(Calendar, WithoutAVideoTheNextTileWaitsAndAnItemNeverOffersTheDouble) {
    engine::Prefs::SetInt("LastRewardIndex", 1);
    engine::Prefs::SetInt("LastRewardDate", 40);
    SetDay(2027, 2, 9);  // day 40
    Load();
    harness.Android().SetAdReady("sign_mfzs", false);
    Open();
    EXPECT_EQ(States(), (std::vector<eRewardState>{T, T, X, N, N, N, N}));
    EXPECT_FALSE(screen->_dailyRewardItems[2]->_RV->ActiveSelf());
    harness.TapAt(harness.ScreenPointOf(*screen->_dailyRewardItems[2]->GetNode()));
    harness.Advance(2);
    EXPECT_EQ(PlayerPrefManager::LastRewardIndex(), 1);  // nothing taken

    // A year later on the same day of the year the stored day still counts as today.
    SetDay(2028, 2, 9);
    screen->InitRewards();
    EXPECT_EQ(screen->_dailyRewardItems[2]->State(), X);

    SetDay(2028, 2, 10);  // the next day: the item tile is ready, with no double
    harness.Android().SetAdReady("sign_mfzs", true);
    screen->InitRewards();
    EXPECT_EQ(screen->_dailyRewardItems[2]->State(), R);
    EXPECT_FALSE(Shown("DailyRewardDoubleButton"));
}

TEST_F(Calendar, OnceEveryTileIsClaimedItNoLongerOpens) {
    engine::Prefs::SetInt("LastRewardIndex", 6);
    engine::Prefs::SetInt("LastRewardDate", 20);
    Load();
    Open();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(harness.LogContains("every tile is claimed"));
    EXPECT_FALSE(LevelManager::Instance()->IsDiaryLock);
}

TEST_F(Calendar, ARewardListShorterThanTheTilesIsAContentErrorAndItsTilesStayHidden) {
    harness.LoadScene("Main");
    TulvoSDK::GameConfig::Instance()->DailyRewards.Rewards.resize(5);
    screen = dynamic_cast<Screen_DailyReward*>(TulvoSDK::MenuManagerBase::Instance()->GetScreen("Screen_DailyReward"));
    Open();
    EXPECT_TRUE(harness.LogContains("DailyRewards.Rewards has 5 entries for 7 tiles"));
    EXPECT_EQ(screen->TileCount(), 5);
    EXPECT_FALSE(screen->_dailyRewardItems[5]->GetNode()->ActiveSelf());
    EXPECT_TRUE(IsOpen());
}

}  // namespace
