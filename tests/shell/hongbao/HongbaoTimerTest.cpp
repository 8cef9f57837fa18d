/*
 * Tests the online-time count that leads to red packets, together with the widgets that show it.
 * Once started by CheckShowHongbao, the count ticks each second, saves its record and opens a
 * window when the next node's time is reached; claiming moves on to the following node. The tests
 * set the clock, the count or the node index directly and advance engine time to reach the edge
 * cases. The engine's time scale is shared state, so tests that stop it set it back to 1.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/hongbao/HongBaoProgress.h"
#include "shell/hongbao/HongBaoTimeData.h"
#include "shell/hongbao/PlatformUtil.h"
#include "shell/hongbaoui/ButtonTixian.h"
#include "shell/hongbaoui/FingerClick.h"
#include "tests/shell/hongbao/HongbaoFixture.h"

using namespace Kesh::HongbaoStarter;

TEST_F(HongbaoTest, TheCountTicksOnRealTimeAndAReachedNodeReopensEverySecond) {
    TurnOn();
    HongbaoData::inst().gotNewUserHongbao = true;  // no new-user window in the way
    HongbaoCtrl::CheckShowHongbao({});
    // Scaled time stands still from here on, so the ticks below must come from real time.
    engine::Time::timeScale = 0;
    engine::Engine::Advance(4);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TotleSecondTime(), 4);
    // Existing() is asked first, so the check also passes when no window host has been created
    // yet.
    EXPECT_FALSE(HongbaoUIs::Existing() && HongbaoUIs::Existing()->isShowingAny());
    engine::Engine::Advance(1);  // 5 s: node 0
    ASSERT_TRUE(Host()->isShowing<HongbaoWin>());
    // Hiding is not claiming: the node index stays at 0, so the next tick finds node 0 still due.
    Host()->HideAll();
    engine::Engine::Advance(1);
    EXPECT_TRUE(Host()->isShowing<HongbaoWin>());  // unclaimed: shown again
    Win()->OnClick_ButtonClaim();
    Host()->HideAll();
    engine::Engine::Advance(1);  // 7 s: node 1 waits for 10 s
    EXPECT_FALSE(Host()->isShowingAny());
    // The count stands at 7. Two more seconds give 9; a second timer running beside the first
    // would give 11.
    HongbaoCtrl::CheckShowHongbao({});  // a second start restarts, never doubles, the count
    engine::Engine::Advance(2);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TotleSecondTime(), 9);
    engine::Time::timeScale = 1;
}

TEST_F(HongbaoTest, TheDayStampResetsOnlyOnALaterLocalDate) {
    TurnOn();
    HongbaoData::inst().gotNewUserHongbao = true;
    HongbaoCtrl::CheckShowHongbao({});
    engine::Engine::Advance(1);
    // The first tick saves the placeholder stamp "000"; the real date appears with the second.
    EXPECT_EQ(engine::Prefs::GetString(HongBaoTimeData::SAVE_KEY),
              R"({"_timeNodes":0,"__totleSecondTime":1,"StartTimeData":"000"})");
    engine::Engine::Advance(1);
    EXPECT_EQ(engine::Prefs::GetString(HongBaoTimeData::SAVE_KEY),
              R"({"_timeNodes":0,"__totleSecondTime":2,"StartTimeData":"2026-12-31 00:00:00"})");
    // A non-zero node index makes it visible whether a date change resets the index as well as the
    // seconds.
    HongBaoTimeCtrl::inst()->Set__TimeNodes(1);

    // An earlier date is not a new day: the count goes on from 2 to 3 and the node index is kept.
    engine::Clock::SetNowForTests(std::chrono::sys_days{std::chrono::year{2026} / 12 / 20});  // set back
    engine::Engine::Advance(1);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TotleSecondTime(), 3);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TimeNodes(), 1);

    // One minute into the next local day is enough. The tick that notices it sets seconds and
    // index to 0 and is not counted itself, so the following tick gives 1.
    engine::Clock::SetNowForTests(std::chrono::sys_days{std::chrono::year{2027} / 1 / 1} + std::chrono::minutes(1));
    engine::Engine::Advance(1);
    EXPECT_EQ(engine::Prefs::GetString(HongBaoTimeData::SAVE_KEY),
              R"({"_timeNodes":0,"__totleSecondTime":0,"StartTimeData":"2027-01-01 00:00:00"})");
    engine::Engine::Advance(1);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TotleSecondTime(), 1);
}

TEST_F(HongbaoTest, TheWidgetShowsTheDaysTimeAndTheWayToTheNextNode) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours are left out when zero, but minutes are kept, as 59
    // shows.
    EXPECT_EQ(HongBaoProgress::transferTime(3725), "1时2分5秒");
    EXPECT_EQ(HongBaoProgress::transferTime(59), "0分59秒");

    TurnOn();
    HongBaoTimeCtrl::inst()->Set__TotleSecondTime(2);
    auto* node = engine::Node::Create("Widget");
    auto* widget = node->AddComponent<HongBaoProgress>();
    widget->_timeData = nodes;
    widget->time_text = node->AddComponent<engine::Text>();
    auto* fill = engine::Node::Create("Fill", node)->AddComponent<engine::Image>();
    widget->progress_img = fill;
    engine::Engine::Step();
    EXPECT_EQ(widget->time_text->GetText(), "0分2秒");
    // The next node is due at 5 s, so 2 s fill 2 / 5 = 0.4 of the bar.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
    // Index 2 is past the end of the two-node list. With no next node to aim for, the widget keeps
    // its old text although the count jumps to 30.
    HongBaoTimeCtrl::inst()->Set__TimeNodes(2);  // all paid: the display stays
    HongBaoTimeCtrl::inst()->Set__TotleSecondTime(30);
    engine::Engine::Advance(1.1);
    EXPECT_EQ(widget->time_text->GetText(), "0分2秒");
}

TEST_F(HongbaoTest, TheEntryButtonHidesByScaleWhileOff) {
    auto* node = engine::Node::Create("HongbaoButton");
    // A scale other than 1 shows that the button restores the node's own scale and not a default.
    node->SetLocalScale({2, 2, 1});
    node->AddComponent<ButtonTixian>();
    engine::Engine::Step();
    EXPECT_EQ(node->LocalScale(), glm::vec3(0));
    // Hiding works through a zero scale alone; the node stays active, so the button can show
    // itself again later.
    EXPECT_TRUE(node->ActiveSelf());
    TurnOn();
    HongbaoCtrl::isEnable = true;
    engine::Engine::Step();
    EXPECT_EQ(node->LocalScale(), glm::vec3(2, 2, 1));
}

TEST_F(HongbaoTest, TheFingerSwingsOneMovePerClickSpeedAlsoWithTimeStopped) {
    auto* node = engine::Node::Create("Hint");
    auto* finger = engine::Node::Create("Finger", node);
    auto* click = node->AddComponent<FingerClick>();
    click->fingerPoint = finger;
    click->point1 = {90, 0};
    click->scale1 = {0.5f, 0.5f};
    click->clickSpeed = 0.5f;
    engine::Time::timeScale = 0;
    // Half of the 0.5 s move: x is halfway to 90, at 45, and the scale is halfway from 1 to 0.5,
    // at 0.75. The tolerances allow for whole frames.
    engine::Engine::Advance(0.25);
    EXPECT_NEAR(finger->LocalPosition().x, 45, 2);
    EXPECT_NEAR(finger->LocalScale().x, 0.75f, 0.02f);
    engine::Engine::Advance(0.25);
    EXPECT_FLOAT_EQ(finger->LocalPosition().x, 90);
    // On reaching the second pose the direction flips, and another 0.5 s brings the finger back to
    // x = 0.
    EXPECT_TRUE(click->HeadingForPose0());
    engine::Engine::Advance(0.5);
    EXPECT_FLOAT_EQ(finger->LocalPosition().x, 0);
    EXPECT_FALSE(click->HeadingForPose0());
    engine::Time::timeScale = 1;
}

TEST_F(HongbaoTest, GameParametersAreDefaultsUntilFetchedThenCachedTrimmed) {
    java->SetHandler("getConfigValue", [](const Zeph::JavaCall& call) -> Zeph::JavaResult {
        return std::string(call.ArgText(0) == "spaced" ? "  7 " : "  ");
    });
    // Unlike Kesh::Platform, which reads through before the fetch, this class returns the default
    // and stores nothing until it is told that the parameters have arrived.
    EXPECT_EQ(PlatformUtil::GetGameParamValue("spaced", "d"), "d");
    EXPECT_TRUE(PlatformUtil::GameConfigs().empty());
    PlatformUtil::onGameParamFectched(true);
    EXPECT_EQ(PlatformUtil::GetGameParamValue("spaced", "d"), "7");
    EXPECT_EQ(PlatformUtil::GetGameParamValue("blank", "d"), "d");
    EXPECT_EQ(PlatformUtil::GameConfigs().at("spaced"), "7");
    // A blank answer is cached as the default of the first read.
    EXPECT_EQ(PlatformUtil::GameConfigs().at("blank"), "d");
    EXPECT_EQ(PlatformUtil::GetGameParamValue("spaced", "d"), "7");  // from the cache
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@@@@@@@@@@ GetGameParamValue(spaced): getValue=7 "));
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@@@@@@@@@@ GetGameParamValue(spaced): value=7 "));
    EXPECT_TRUE(engine::Log::Contains("GetGameParamValue(blank): getValue=, set to defaultValue=d "));
}

TEST_F(HongbaoTest, AReachedNodeTurnsAnOpenNewUserWindowIntoANodeWindowWithoutItsCallback) {
    TurnOn();
    int back = 0;
    HongbaoCtrl::CheckShowHongbao([&] { ++back; });
    ASSERT_EQ(Win()->title->GetText(), "新人红包");
    // One tick takes the count from 4 to 5, where node 0 is due while the new-user window is still
    // open.
    HongBaoTimeCtrl::inst()->Set__TotleSecondTime(4);
    engine::Engine::Advance(1);
    EXPECT_EQ(Win()->title->GetText(), "奖励红包");
    Win()->OnClick_ButtonClaim();
    Tixian()->OnClick_ButtonClose();
    // The callback belonged to the new-user offer, so claiming and closing after the switch must
    // not run it.
    EXPECT_EQ(back, 0);
    // 55 is node 0's upper amount, 0.55 yuan, in hundredths.
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 55);  // the node's packet, not the new-user one
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TimeNodes(), 1);
}
