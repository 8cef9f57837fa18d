// Red packets in the game on the "xiaomi" channel, whose switches turn the entry on: the settings
// button of the in-game screen starts the count and offers the new-user packet.
#include <gtest/gtest.h>

#include <chrono>

#include "bridge/android/SimulatedJavaSide.h"
#include "content/scenes/LodingScene.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Node.h"
#include "engine/platform/Clock.h"
#include "shell/game/GameCtrl.h"
#include "shell/hongbao/HongBaoTimeCtrl.h"
#include "shell/hongbao/HongbaoData.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/HongbaoWin.h"
#include "tests/support/GameHarness.h"

using namespace Kesh::HongbaoStarter;

namespace {

const auto Morning = std::chrono::sys_days{std::chrono::year{2026} / 12 / 31} + std::chrono::hours(8);

class HongbaoGame : public ::testing::Test {
protected:
    // Boots on the "xiaomi" channel and taps a doll, so the in-game screen and its settings button open.
    bool Play() {
        engine::Clock::SetLocalOffsetForTests(std::chrono::minutes(0));
        engine::Clock::SetNowForTests(Morning);
        h.Android().SetSetting("channel", "xiaomi");
        RegisterLodingScene();  // the game's own scenes, whatever an earlier test of this program put there
        RegisterMainScene();
        if (!h.BootToMain()) return false;
        // A player taps once the dolls stand, and later than the remote parameters arrive.
        if (!h.AdvanceUntil([this] { return h.Find("Doll1") && Kesh::GameCtrl::hbsh_V == 1; }, 5)) return false;
        h.Frames(2);
        h.Tap("Doll1");
        return h.AdvanceUntil([] { return HongBaoTimeCtrl::Existing() && HongBaoTimeCtrl::Existing()->IsCounting(); },
                              5);
    }
    std::string Record() const { return h.PrefString("HongBaoTimeData_KEY"); }
    int Count() const { return HongBaoTimeCtrl::inst()->__TotleSecondTime(); }

    GameHarness h;
};

TEST_F(HongbaoGame, TheSettingsButtonOffersTheNewUserPacketAndTheClaimOpensTheWithdrawal) {
    ASSERT_TRUE(Play());
    ASSERT_NE(h.Find("HongbaoWin"), nullptr);
    EXPECT_EQ(HongbaoUIs::inst()->Get<HongbaoWin>()->title->GetText(), "新人红包");
    ASSERT_TRUE(h.Tap("ButtonClaim"));
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 888);
    ASSERT_NE(h.Find("TixianWin"), nullptr);
    ASSERT_TRUE(h.Tap("ButtonTixian"));  // the withdrawal only ever shows its note
    EXPECT_NE(h.Find("HongbaoStarterFloatTipCanvas"), nullptr);
    ASSERT_TRUE(h.Tap("ButtonClose"));
    EXPECT_EQ(h.Find("TixianWin"), nullptr);
    h.Advance(3);
    EXPECT_EQ(h.Find("HongbaoStarterFloatTipCanvas"), nullptr);
}

TEST_F(HongbaoGame, OnlineTimeGoesOnAfterARestartAndStartsAfreshOnALaterDay) {
    ASSERT_TRUE(Play());
    h.Advance(1);
    EXPECT_EQ(Record(), R"({"_timeNodes":0,"__totleSecondTime":1,"StartTimeData":"000"})");
    h.Advance(1);
    EXPECT_EQ(Record(), R"({"_timeNodes":0,"__totleSecondTime":2,"StartTimeData":"2026-12-31 00:00:00"})");
    h.Advance(88);
    EXPECT_EQ(Count(), 90);
    // Node 0 is due at 60 s and is not claimed: its window is back every second.
    ASSERT_NE(h.Find("HongbaoWin"), nullptr);
    EXPECT_EQ(HongbaoUIs::inst()->Get<HongbaoWin>()->title->GetText(), "奖励红包");
    HongbaoUIs::inst()->HideAll();
    h.Advance(1);
    EXPECT_NE(h.Find("HongbaoWin"), nullptr);

    h.Restart();
    ASSERT_TRUE(Play());
    EXPECT_EQ(Count(), 91);
    h.Advance(29);
    EXPECT_EQ(Count(), 120);

    engine::Clock::SetNowForTests(Morning - std::chrono::hours(24 * 3));  // the clock set back
    h.Advance(1);
    EXPECT_EQ(Count(), 121);

    engine::Clock::SetNowForTests(Morning + std::chrono::hours(24));
    h.Advance(1);
    EXPECT_EQ(Record(), R"({"_timeNodes":0,"__totleSecondTime":0,"StartTimeData":"2027-01-01 00:00:00"})");
}

}  // namespace
