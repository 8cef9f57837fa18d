#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/hongbao/HongBaoTimeData.h"
#include "shell/hongbaoui/HongbaoFloatTips.h"
#include "shell/hongbaoui/Test.h"
#include "shell/services/ShellSettings.h"
#include "tests/shell/hongbao/HongbaoFixture.h"

using namespace Kesh::HongbaoStarter;

TEST_F(HongbaoTest, TheNewUserClaimPaysExactlyOnceAndTheCallbackRunsAtTheClaimAndAtTheClose) {
    TurnOn();
    int back = 0, shown = 0, hidden = 0;
    auto s1 = HongbaoUIs::onHongbaoUIShow.Subscribe([&] { ++shown; });
    auto s2 = HongbaoUIs::onHongbaoUIHide.Subscribe([&] { ++hidden; });
    HongbaoCtrl::CheckShowHongbao([&] { ++back; });
    ASSERT_TRUE(Host()->isShowing<HongbaoWin>());
    EXPECT_EQ(Win()->title->GetText(), "新人红包");
    EXPECT_EQ(Win()->txtAmount->GetText(), "8.88元");
    EXPECT_TRUE(HongBaoTimeCtrl::inst()->IsCounting());
    EXPECT_EQ(back, 0);

    Win()->OnClick_ButtonClaim();
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 888);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(HongBaoTimeCtrl::inst()->__TimeNodes(), 0);  // the new-user packet is no node
    ASSERT_TRUE(Host()->isShowing<TixianWin>());
    EXPECT_FALSE(Host()->isShowing<HongbaoWin>());
    EXPECT_EQ(Tixian()->txtAmount->GetText(), "8.88元");
    EXPECT_EQ(Tixian()->txtUserId->GetText(), "用户ID：lsn-0001");
    EXPECT_EQ(Tixian()->txtTixianJine->GetText(), "30元");
    EXPECT_EQ(Tixian()->txtDesc->GetText(), "余额满30元即可提现");
    EXPECT_TRUE(Tixian()->btnJine->IsOn());
    EXPECT_EQ(engine::Prefs::GetString(HongbaoData::SAVE_KEY),
              R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true,"_USER_HONGBAO":8.88})");

    Tixian()->OnClick_ButtonClose();
    EXPECT_EQ(back, 2);
    EXPECT_FALSE(Host()->isShowingAny());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);

    HongbaoCtrl::CheckShowHongbao([&] { ++back; });  // claimed: no second offer, the callback at once
    EXPECT_EQ(back, 3);
    EXPECT_FALSE(Host()->isShowingAny());
}

TEST_F(HongbaoTest, NodePacketsFollowTheBalanceInExactFen) {
    TurnOn();
    struct Case {
        Fen balance;
        const char* shown;
        Fen after;
    } cases[] = {
        {2499, "0.6元", 2554},  // below 25: max_amount 0.55, one decimal half up
        {2500, "0.2元", 2515},  // from 25: mini_amount 0.15
        {2999, "0.2元", 3014},
        {3000, "0.0元", 3000},  // from 30: nothing, and the node still advances
    };
    for (const auto& c : cases) {
        HongbaoData::inst().hongbaoAmount = c.balance;
        HongBaoTimeCtrl::inst()->Set__TimeNodes(0);
        ASSERT_TRUE(Host()->Show<HongbaoWin>({}, 1));
        EXPECT_EQ(Win()->title->GetText(), "奖励红包");
        EXPECT_EQ(Win()->txtAmount->GetText(), c.shown) << c.balance;
        Win()->OnClick_ButtonClaim();
        EXPECT_EQ(HongbaoData::inst().hongbaoAmount, c.after) << c.balance;
        EXPECT_EQ(HongBaoTimeCtrl::inst()->__TimeNodes(), 1) << c.balance;
        Host()->HideAll();
    }
    // After the last node a node-mode show closes at once, with its callback.
    HongBaoTimeCtrl::inst()->Set__TimeNodes(2);
    int back = 0;
    Host()->Show<HongbaoWin>([&] { ++back; }, 1);
    EXPECT_FALSE(Host()->isShowing<HongbaoWin>());
    EXPECT_EQ(back, 1);
}

TEST_F(HongbaoTest, OffMeansNoCountNoWindowsAndCallbacksAtOnce) {
    Kesh::GameCtrl::hbsh_V = 0;  // and the buy-user id is not "default"
    int back = 0;
    HongbaoCtrl::CheckShowHongbao([&] { ++back; });
    HongbaoCtrl::ShowTixianWin([&] { ++back; });
    HongbaoCtrl::ShowHongbaoWin([&] { ++back; });
    EXPECT_EQ(back, 3);
    EXPECT_FALSE(HongbaoCtrl::isEnable);
    engine::Engine::Advance(3);
    EXPECT_FALSE(engine::Prefs::HasKey(HongBaoTimeData::SAVE_KEY));
    EXPECT_FALSE(HongbaoUIs::Existing() && HongbaoUIs::Existing()->isShowingAny());

    java->SetSetting("buyUserId", "Default");  // only exactly "default" turns them on
    HongbaoCtrl::CheckShowHongbao({});
    EXPECT_FALSE(HongbaoCtrl::isEnable);
    java->SetSetting("buyUserId", "default");
    HongbaoCtrl::CheckShowHongbao({});
    EXPECT_TRUE(HongbaoCtrl::isEnable);
}

TEST_F(HongbaoTest, TheWithdrawNoteStaysTwoSecondsOfRealTimeThenFloatsAway) {
    TurnOn();
    Host();
    engine::Node::Create("TopCanvas")->AddComponent<engine::Canvas>()->SetSortingOrder(99998);
    engine::Time::timeScale = 0;
    Tixian()->OnClick_ButtonTixian();
    auto tips = engine::SceneManager::FindObjectsOfType<HongbaoFloatTips>();
    ASSERT_EQ(tips.size(), 1u);
    engine::Handle<HongbaoFloatTips> tip(tips[0]);
    EXPECT_EQ(tip->txtMsg->GetText(), "余额不足30元");
    EXPECT_EQ(tip->mask->SortingOrder(), 99999);
    EXPECT_EQ(tip->canvas->SortingOrder(), 99999);
    engine::Engine::Advance(1.95);
    EXPECT_FLOAT_EQ(tip->canvasGroup->Alpha(), 1.0f);
    engine::Engine::Advance(0.25);
    ASSERT_TRUE(tip);
    EXPECT_LT(tip->canvasGroup->Alpha(), 0.7f);
    EXPECT_GT(tip->canvasGroup->Alpha(), 0.3f);
    engine::Engine::Advance(0.3);
    EXPECT_FALSE(tip);
    engine::Time::timeScale = 1;
}

TEST_F(HongbaoTest, TheExplanationPageCarriesTheAppIdOnTheConfiguredHost) {
    Kesh::ShellSettings settings;
    settings.webHost = "http://h5.example.test/";
    Kesh::ShellSettings::SetForTests(settings);
    java->SetSetting("appid", "a b&c");
    TurnOn();
    Tixian()->OnClick_ButtonDesc();
    auto calls = java->CallsTo("openActivityWeb");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ArgText(0), "http://h5.example.test/tx/txsm.html?appid=a%20b%26c");
    EXPECT_EQ(calls[0].ArgText(1), "提现说明");
}

TEST_F(HongbaoTest, UnreadableRecordsAreKeptAsideAndStartAfresh) {
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {HongbaoData::SAVE_KEY, "{not json"},
        {HongbaoData::SAVE_KEY, R"({"hongbaoAmount":"lots"})"},
        {HongBaoTimeData::SAVE_KEY, R"({"_timeNodes":-3})"},
        {HongBaoTimeData::SAVE_KEY, R"({"StartTimeData":"31/12/2026 0:00:00"})"},
    };
    for (const auto& c : cases) {
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString(c.key, c.text);
        HongbaoData::ResetForTests();
        HongBaoTimeData::ResetForTests();
        EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 0) << c.text;
        EXPECT_EQ(HongBaoTimeData::inst().__totleSecondTime, 0) << c.text;
        EXPECT_EQ(engine::Prefs::GetString(std::string(c.key) + ".corrupt"), c.text);
    }
    engine::Prefs::SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":24.99,"gotNewUserHongbao":true})");
    HongbaoData::ResetForTests();
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 2499);  // yuan on disk, exact fen in memory
}

TEST_F(HongbaoTest, ASecondHostDestroysItself) {
    auto* first = Host();
    auto* copy = engine::Templates::Instantiate(HongbaoUIs::TemplateName);
    engine::Handle<engine::Node> copyNode(copy);
    engine::Engine::Step();
    EXPECT_FALSE(copyNode);
    EXPECT_EQ(HongbaoUIs::inst(), first);
}

TEST_F(HongbaoTest, TheNodeListKeepsNodesWithSecondsAndAmountsInWholeFen) {
    auto list = TimeData::FromText(R"({"_listTimeNodes":[
        {"_time_node":"a","second_time":0,"mini_amount":1,"max_amount":2},
        {"_time_node":"b","second_time":30,"mini_amount":0.555,"max_amount":"x"},
        "not a node",
        {"_time_node":"c","second_time":90,"mini_amount":0.1,"max_amount":0.29}]})",
                                   "test");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Node(0)->_time_node, "b");
    EXPECT_EQ(list.Node(0)->mini_amount, 56);
    EXPECT_EQ(list.Node(0)->max_amount, 0);
    EXPECT_EQ(list.Node(1)->max_amount, 29);

    struct Case {
        Fen fen;
        const char *two, *one, *trim;
    } cases[] = {
        {888, "8.88", "8.9", "8.88"},  {35, "0.35", "0.4", "0.35"}, {34, "0.34", "0.3", "0.34"},
        {3000, "30.00", "30.0", "30"}, {880, "8.80", "8.8", "8.8"}, {5, "0.05", "0.1", "0.05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Money::Format00(c.fen), c.two) << c.fen;
        EXPECT_EQ(Money::Format0(c.fen), c.one) << c.fen;
        EXPECT_EQ(Money::FormatTrim(c.fen), c.trim) << c.fen;
    }
}

TEST_F(HongbaoTest, TheTestSceneTriesTheModuleAlone) {
    TurnOn();
    engine::SceneManager::LoadScene("HongbaoStarterTest");
    Frames(2);
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@ CheckShowHongbao"));
    EXPECT_TRUE(engine::Log::Contains("!!!!222!!!!"));  // the new-user window opened
    auto* test = engine::SceneManager::FindObjectOfType<Kesh::HongbaoStarter::Test>();
    ASSERT_NE(test, nullptr);
    for (int i = 0; i < 3; ++i) test->OnClickTip();
    EXPECT_EQ(Kesh::HongbaoStarter::Test::index, 0);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<HongbaoFloatTips>().size(), 3u);
    Win()->OnClick_ButtonClaim();
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@ CheckShowHongbao Back"));
}

TEST_F(HongbaoTest, TheHostSortsAboveEveryOtherCanvasWithinItsBounds) {
    struct Case {
        int other;  // the highest order among the scene's other canvases
        int expected;
    } cases[] = {{0, 1001}, {5000, 5001}, {20000, 10000}};
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();
        engine::Node::Create("Other")->AddComponent<engine::Canvas>()->SetSortingOrder(c.other);
        auto* host = Host();
        Frames(1);  // the host sorts when it starts
        EXPECT_EQ(host->canvas->SortingOrder(), c.expected) << c.other;
    }
}
