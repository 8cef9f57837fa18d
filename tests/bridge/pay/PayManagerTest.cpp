#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "bridge/core/CoreManager.h"
#include "bridge/extend/TimerTask.h"
#include "bridge/pay/PayManager.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/http/Http.h"
#include "engine/ui/Canvas.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/DeadPort.h"
#include "tests/support/OrderServer.h"

using namespace Zeph;

namespace {

struct PayResult {
    PayStatus status;
    std::string payId, userData, tradeId;
};

class PayTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        CoreManager::Instance();  // drives the task timer
    }
    void PointOrderHostAt(const std::string& base) {
        java->SetHandler("getHostUrl", [base](const JavaCall& c) -> JavaResult { return base + c.ArgText(1); });
    }
    PayManager::OrderPayCallbackHandler Record() {
        return [this](PayStatus s, std::string p, std::string u, std::string t) { results.push_back({s, p, u, t}); };
    }
    // Game time runs frame by frame; HTTP answers arrive in real time, and game time waits for them.
    bool StepUntil(const std::function<bool()>& done, double gameSecondsCap = 40) {
        const auto realCap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        double elapsed = 0;
        while (!done() && elapsed < gameSecondsCap && std::chrono::steady_clock::now() < realCap) {
            engine::Engine::Step();
            elapsed += 1.0 / 60;
            while (engine::Http::InFlight() > 0 && std::chrono::steady_clock::now() < realCap)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool StepUntilResult(double gameSecondsCap = 40) {
        return StepUntil([this] { return !results.empty(); }, gameSecondsCap);
    }
    void StepFor(double gameSeconds) {
        StepUntil([] { return false; }, gameSeconds);
    }
    PayManager::OrderPayCallbackHandler RecordInventory() {
        return [this](PayStatus s, std::string p, std::string u, std::string t) { inventory.push_back({s, p, u, t}); };
    }
    std::vector<PayResult> results;
    std::vector<PayResult> inventory;  // what the replenishment callback was given
};

}  // namespace

TEST_F(PayTest, PaidOrderIsConfirmedBySignedQueryThenReported) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    server.SetTrade("SIM0000000000001", {"SUCCESS", "false", "7"});
    PayManager::Instance()->OrderPay(7, "gems", Record());
    ASSERT_TRUE(StepUntilResult());
    EXPECT_EQ(results[0].status, PayStatus::PaySuccess);
    EXPECT_EQ(results[0].payId, "7");
    EXPECT_EQ(results[0].userData, "gems");
    EXPECT_EQ(results[0].tradeId, "SIM0000000000001");
    EXPECT_EQ(server.Queries(), 1);
    EXPECT_GE(engine::Time::time, 3.0);  // the first query waits three one-second ticks
    EXPECT_FALSE(Extend::TimerTask::HaveTargetTask("query_order"));
    EXPECT_TRUE(engine::Log::Contains("[PAY] PayCheckCallBack 添加query_order定时器, 3s秒后执行"));
    // The signed body is logged without its signature or the app key.
    for (const auto& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find(server.AppKey()), std::string::npos);
        if (line.text.find("QueryOrderInGame json: ") != std::string::npos) {
            EXPECT_NE(line.text.find("\"sign\":\"***\""), std::string::npos);
        }
    }
    EXPECT_EQ(java->CallsTo("ClearTradeInfoList").size(), 1u);
}

TEST_F(PayTest, ServerDownGivesFiveQueriesThenNetError) {
    const DeadPort deadPort;  // refuses every query of the test
    PointOrderHostAt(deadPort.Url());
    PayManager::Instance()->OrderPay(7, "gems", Record());
    ASSERT_TRUE(StepUntilResult());
    EXPECT_EQ(results[0].status, PayStatus::PayNetError);
    EXPECT_EQ(engine::Log::Count("PayManager QueryOrderInGame orderId: SIM0000000000001"), 5);
    EXPECT_EQ(engine::Log::Count("PayCheckCallBack QueryOrder 网络原因失败，再次请求"), 4);
    EXPECT_EQ(PayManager::Instance()->LastTradeId(), "1");
    EXPECT_GE(engine::Time::time, 15.0);
    EXPECT_TRUE(java->CallsTo("ClearTradeInfoList").empty());  // unconfirmed: a replay may still bring it
}

TEST_F(PayTest, RefusedOrUnreadableAnswersFailWithTheirTradeIdAndNoFurtherQuery) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    struct Case {
        const char* name;
        std::optional<OrderServer::Trade> trade;
        bool tamper = false;
        const char* sdkAnswer = nullptr;  // an SDK "query" answer that beats the server's reply
    };
    OrderServer::Trade paid{"SUCCESS", "false", "7"};
    OrderServer::Trade underFailure = paid;
    underFailure.rawReply = R"({"code":"500","tradeState":"SUCCESS","isConsume":"false","payId":"7"})";
    OrderServer::Trade serverError = paid;
    serverError.rawReply = R"({"code":"500","retMsg":"busy"})";
    const Case cases[] = {
        {"consumed", OrderServer::Trade{"SUCCESS", "true", "7"}},
        {"unpaid", OrderServer::Trade{"NOTPAY", "false", "7"}},
        {"unknown", std::nullopt},
        {"code 500", serverError},
        {"success under code 500", underFailure},
        {"broken JSON", paid, false, "1#query#{broken"},
        {"empty result", paid, false, "1#query#"},
        {"tampered (401 bad sign)", paid, true},  // last: the wrong key stays
    };
    int n = 0;
    for (const auto& c : cases) {
        results.clear();
        const std::string trade = "SIM000000000000" + std::to_string(++n);
        if (c.trade) server.SetTrade(trade, *c.trade);
        if (c.tamper) {
            // A signature over other fields: the server refuses it.
            java->SetHandler("getAppKey", [](const JavaCall&) -> JavaResult { return std::string("wrong-key-123"); });
        }
        engine::Log::Clear();
        PayManager::Instance()->OrderPay(7, "gems", Record());
        if (c.sdkAnswer) {
            ASSERT_TRUE(StepUntil([] { return engine::Log::Contains("PayManager QueryOrderInGame orderId: "); }))
                << c.name;
            PayManager::Instance()->OrderCheckCallBack(c.sdkAnswer);  // the oldest query hears it
        }
        ASSERT_TRUE(StepUntilResult()) << c.name;
        EXPECT_EQ(results[0].status, PayStatus::PayFail) << c.name;
        EXPECT_EQ(results[0].tradeId, trade) << c.name;
        const int queries = server.Queries();
        StepFor(10);
        EXPECT_EQ(server.Queries(), queries) << c.name;
        EXPECT_EQ(engine::Log::Count("PayManager QueryOrderInGame orderId: "), 1) << c.name;
        EXPECT_EQ(results.size(), 1u) << c.name;  // the late server reply found its query answered
        EXPECT_FALSE(Extend::TimerTask::HaveTargetTask("query_order")) << c.name;
    }
}

TEST_F(PayTest, TwoConfirmationsAtOnceEachHearTheirOwnReply) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    java->NeverAnswer("orderPay");  // the result messages are sent by hand, so both are confirmed at once
    OrderServer::Trade a{"SUCCESS", "false", "7"};
    OrderServer::Trade b{"SUCCESS", "false", "8"};
    b.delayMs = 300;  // queried first (the newest task runs first), answered last
    server.SetTrade("TRADE-A-0000001", a);
    server.SetTrade("TRADE-B-0000002", b);
    server.SetTrade("TRADE-C-0000003", {"SUCCESS", "false", "9"});
    auto* pay = PayManager::Instance();
    pay->SetInventoryCallBack(RecordInventory());
    pay->OrderPay(7, "a", Record());
    pay->PayCheckCallBack("7#Paysuccess#a#TRADE-A-0000001");
    pay->OrderPay(8, "b", Record());
    pay->PayCheckCallBack("8#Paysuccess#b#TRADE-B-0000002");
    ASSERT_TRUE(StepUntil([] { return engine::Log::Count("PayManager QueryOrderInGame orderId: ") == 2; }, 5));
    // A third order's timer starts while both replies are on their way; neither reply may remove it.
    pay->PayCheckCallBack("9#Paysuccess#c#TRADE-C-0000003");
    ASSERT_TRUE(StepUntil([&] { return inventory.size() == 2; }));

    ASSERT_EQ(results.size(), 1u);  // the newer buyer waits, so the older order goes to replenishment
    EXPECT_EQ(results[0].status, PayStatus::PaySuccess);
    EXPECT_EQ(results[0].payId, "8");
    EXPECT_EQ(results[0].userData, "b");
    EXPECT_EQ(results[0].tradeId, "TRADE-B-0000002");
    EXPECT_EQ(inventory[0].tradeId, "TRADE-A-0000001");
    EXPECT_EQ(inventory[0].userData, "a");
    EXPECT_EQ(inventory[1].tradeId, "TRADE-C-0000003");
    EXPECT_EQ(server.Queries(), 3);
    EXPECT_FALSE(Extend::TimerTask::HaveTargetTask("query_order"));
}

TEST_F(PayTest, EachOrderIsGrantedOnce) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    for (const char* id : {"ORDER-A-00000001", "ORDER-B-00000002", "SHORT-1"}) server.SetTrade(id, {});
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rounds;  // messages sent together, then confirmed
        std::map<std::string, int> grants;
    };
    const std::string a = "7#Paysuccess#u#ORDER-A-00000001", b = "7#Paysuccess#u#ORDER-B-00000002";
    const std::string s = "7#Paysuccess#u#SHORT-1";
    const Case cases[] = {
        {"the same success twice", {{a, a}}, {{"ORDER-A-00000001", 1}}},
        {"A B A", {{a}, {b}, {a}}, {{"ORDER-A-00000001", 1}, {"ORDER-B-00000002", 1}}},
        {"a repeat while its confirmation runs", {{a, b, a}}, {{"ORDER-A-00000001", 1}, {"ORDER-B-00000002", 1}}},
        {"a short trade id", {{s}, {s}}, {{"SHORT-1", 2}}},
    };
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();  // a fresh run: nothing granted yet
        auto owned = std::make_unique<SimulatedJavaSide>();
        java = owned.get();
        JavaSide::Install(std::move(owned));
        PointOrderHostAt(server.Url());
        CoreManager::Instance();
        inventory.clear();
        auto* pay = PayManager::Instance();
        pay->SetInventoryCallBack(RecordInventory());
        for (const auto& round : c.rounds) {
            for (const auto& message : round) pay->PayCheckCallBack(message);
            StepFor(5);
        }
        std::map<std::string, int> grants;
        for (const auto& r : inventory) {
            EXPECT_EQ(r.status, PayStatus::PaySuccess) << c.name;
            ++grants[r.tradeId];
        }
        EXPECT_EQ(grants, c.grants) << c.name;
    }
}

TEST_F(PayTest, AnOrderWithNoBuyerIsConfirmedBeforeReplenishment) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    server.SetTrade("LOST-000000000001", {"SUCCESS", "false", "7"});
    java->SetLostTrades({"LOST-000000000001#7#gems", "LOST-000000000002#9#coins"});  // the second is unknown
    auto* pay = PayManager::Instance();
    pay->SetInventoryCallBack(RecordInventory());
    StepFor(1);
    EXPECT_TRUE(inventory.empty());  // the replayed orders are only being asked about
    EXPECT_EQ(pay->GetLostTradeInfoList().size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return server.Queries() == 2 && engine::Http::InFlight() == 0; }));
    StepFor(1);
    ASSERT_EQ(inventory.size(), 1u);
    EXPECT_EQ(inventory[0].status, PayStatus::PaySuccess);
    EXPECT_EQ(inventory[0].payId, "7");
    EXPECT_EQ(inventory[0].userData, "gems");
    EXPECT_EQ(inventory[0].tradeId, "LOST-000000000001");
    // Only the granted order's record is cleared; the unconfirmed one waits for the next replay.
    auto lost = pay->GetLostTradeInfoList();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].tradeId, "LOST-000000000002");

    // Without a trade id nothing can be asked: the replenishment callback is called at once.
    pay->PayCheckCallBack("8#Paysuccess#u");
    ASSERT_EQ(inventory.size(), 2u);
    EXPECT_EQ(inventory[1].payId, "8");
    EXPECT_EQ(inventory[1].tradeId, "");
}

TEST_F(PayTest, TheTradeRecordIsClearedOnlyWhenTheConfirmationEnds) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    server.SetTrade("SIM0000000000001", {"SUCCESS", "false", "7"});
    PayManager::Instance()->OrderPay(7, "gems", Record());
    StepFor(1.5);  // the result message has come; the first query waits three ticks
    EXPECT_TRUE(java->CallsTo("ClearTradeInfoList").empty());
    ASSERT_TRUE(StepUntilResult());
    EXPECT_EQ(java->CallsTo("ClearTradeInfoList").size(), 1u);
}

TEST_F(PayTest, CancelIsReportedAtOnceWithoutAQuery) {
    java->SetPayResult("Paycancel");
    PayManager::Instance()->OrderPay(7, Record());
    engine::Engine::Advance(1.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, PayStatus::PayCancel);
    EXPECT_FALSE(Extend::TimerTask::HaveTargetTask("query_order"));
    EXPECT_EQ(engine::Log::Count("QueryOrderInGame"), 0);
}

TEST_F(PayTest, FreePayTypeCallsBackWithoutConfirmation) {
    java->SetResult("getDefaultPayType", std::int32_t{-1});
    PayManager::Instance()->OrderPay(7, Record());
    engine::Engine::Advance(1.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, PayStatus::PaySuccess);
    EXPECT_TRUE(engine::Log::Contains("PayCheckCallBack free类型直接回调，不进行订单查询~"));
}

TEST_F(PayTest, NoBuyerAndNoReplenishmentOnlyLogs) {
    PayManager::Instance()->PayCheckCallBack("7#Paysuccess#u#ORDER-0000000001");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(engine::Log::Contains("PayCheckCallBack param = 7#Paysuccess#u#ORDER-0000000001"));
    EXPECT_TRUE(java->CallsTo("ClearTradeInfoList").empty());
}

TEST_F(PayTest, LostTradesAreListedFromTheDevice) {
    java->SetLostTrades(
        {"LOST-000000000001#7#gems", "bad entry", "LOST-000000000002#x#y", "LOST-000000000003#9#coins"});
    auto lost = PayManager::Instance()->GetLostTradeInfoList();
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].tradeId, "LOST-000000000001");
    EXPECT_EQ(lost[0].payId, 7);
    EXPECT_EQ(lost[1].userData, "coins");
}

TEST_F(PayTest, OrderAnswersDequeuePerAction) {
    auto* pay = PayManager::Instance();
    std::vector<std::pair<int, std::string>> got;
    pay->GetUnshippedOrderListInThread([&](int ret, std::string r) { got.emplace_back(ret, r); });
    pay->GetUnshippedOrderListInThread([&](int ret, std::string r) { got.emplace_back(ret + 10, r); });
    pay->OrderCheckCallBack("1#shipped#a#b");
    pay->OrderCheckCallBack("x#shipped#c");
    pay->OrderCheckCallBack("-1#shipped#d");  // queue empty now
    pay->OrderCheckCallBack("1#query#e");     // nobody asked
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{1, "a#b"}, {10, "c"}}));
}

TEST_F(PayTest, ExitAndMoreGamesForwardToTheSdk) {
    auto* pay = PayManager::Instance();
    EXPECT_FALSE(pay->IsMoreGameBtn());
    pay->OpenMoreGame();
    EXPECT_EQ(java->CallsTo("isMoreGameBtn").size(), 1u);
    EXPECT_EQ(java->CallsTo("openMoreGame").size(), 1u);
    // A switched-off canvas is searched too; a plain node of that name is not a canvas.
    auto* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = engine::Node::Create("ExitPanel", engine::Node::Create("Holder", canvas));
    panel->SetActive(false);
    canvas->SetActive(false);
    auto* notCanvas = engine::Node::Create("Other");
    auto* strayPanel = engine::Node::Create("ExitPanel", notCanvas);
    strayPanel->SetActive(false);
    pay->ShowExitPanel();  // no SDK exit dialog in the settings
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(strayPanel->ActiveSelf());
    java->SetResult("isSupportExit", true);
    pay->ShowExitPanel();
    EXPECT_EQ(java->CallsTo("openExitGame").size(), 1u);
}

TEST_F(PayTest, TextPayIdFormsCallOrderPayAndTheLongFormsStayOnThisSide) {
    auto* pay = PayManager::Instance();
    struct Case {
        std::function<void()> call;
        JavaArgs args;  // of "orderPay"; empty: no Java call
    };
    const std::string p = "p7";
    const Case cases[] = {
        {[&] { pay->OrderPay(p, 600, Record()); }, {p, 600}},
        {[&] { pay->OrderPay(p, "ud", Record()); }, {p, std::string("ud")}},
        {[&] { pay->OrderPay(p, 600, "ud", Record()); }, {p, 600, std::string("ud")}},
        {[&] { pay->OrderPay(p, 600, 2, "ud", Record()); }, {p, 600, 2, std::string("ud")}},
        {[&] { pay->OrderPay(p, 600, "g", "t", 3, "l", "tk", "ud", "pp", Record()); },
         {p, 600, std::string("g"), std::string("t"), 3, std::string("l"), std::string("tk"), std::string("ud"),
          std::string("pp")}},
        {[&] { pay->OrderPay(p, 600, "g", "t", 3, "l", "tk", "ud", "pp", "prod", Record()); }, {}},
        {[&] { pay->OrderPay(p, 600, "d", "g", "t", "l", "tk", "ud", "pp", "u", "c", Record()); }, {}},
        {[&] { pay->OrderPay(7, 600, "g", "t", 3, "l", "tk", "ud", "pp", "prod", Record()); }, {}},
        {[&] { pay->OrderPay(7, 600, "d", "g", "t", "l", "tk", "ud", "pp", "u", "c", Record()); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        java->ClearCalls();
        cases[i].call();
        auto calls = java->CallsTo("orderPay");
        EXPECT_TRUE(pay->HasBuyer()) << i;
        if (cases[i].args.empty()) {
            EXPECT_TRUE(calls.empty()) << i;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << i;
        EXPECT_EQ(calls[0].args, cases[i].args) << i;
    }
}

TEST_F(PayTest, TextPayIdPurchaseReachesTheBuyerWithItsIds) {
    java->SetSetting("defaultPayType", "-1");  // a free pay type answers without an order query
    PayManager::Instance()->OrderPay("p7", 600, "gems", Record());
    ASSERT_TRUE(StepUntilResult(2));
    EXPECT_EQ(results[0].status, PayStatus::PaySuccess);
    EXPECT_EQ(results[0].payId, "p7");
    EXPECT_EQ(results[0].userData, "gems");
}

TEST_F(PayTest, FeeItemsByTextPayIdAreReadFromTheSdkJson) {
    auto* pay = PayManager::Instance();
    java->SetResult("getFeeItemByTypeAndId", std::string(R"({"ID":7,"price":600,"desc":"gems"})"));
    auto item = pay->GetFeeItemByTypeAndId(2, std::string("p7"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->price, 600);
    EXPECT_EQ(item->desc, "gems");
    EXPECT_EQ(java->CallsTo("getFeeItemByTypeAndId").at(0).args, (JavaArgs{2, std::string("p7")}));
    EXPECT_FALSE(pay->GetDefaultFeeItem(std::string("p7")));  // the SDK has no default item
    EXPECT_EQ(java->CallsTo("getDefaultFeeItem").at(0).args, (JavaArgs{std::string("p7")}));
    java->SetResult("getDefaultFeeItem", std::string("{broken"));
    EXPECT_FALSE(pay->GetDefaultFeeItem(std::string("p7")));
    EXPECT_TRUE(engine::Log::Contains("[PAY] Pay GetDefaultFeeItem FeeItem: {broken"));
}

TEST_F(PayTest, ATradeIdOfInvalidUtf8IsQueriedWithTheBytesReplaced) {
    // The signed query is built inside a timer task three seconds later; a throw there once ended the game.
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    const std::string badTrade =
        "SIM\xff\xfe"
        "000000000001";
    java->SetAnswers("orderPay", {{"PayManager", "PayCheckCallBack", "7#Paysuccess#gems#" + badTrade, 0.1f}});
    PayManager::Instance()->OrderPay(7, "gems", Record());
    engine::Engine::Advance(5);
    EXPECT_TRUE(engine::Log::Contains("QueryOrderInGame json: "));
    EXPECT_TRUE(
        engine::Log::Contains("SIM\xef\xbf\xbd\xef\xbf\xbd"
                              "000000000001"));  // U+FFFD for each bad byte
}
