/*
 * Follows purchases through PayManager, from the order call to the result the buyer receives.
 * OrderPay starts a simulated payment on the Java side, whose answer reaches PayCheckCallBack; a
 * paid order is then confirmed by an HTTP query to a local order server, which a timer task sends,
 * before the callback fires. A cancel, the free pay type and results without a buyer take shorter
 * paths. PayTest gathers the results in one list, and its stepping loop keeps game time and real
 * HTTP time together.
 */
#include <chrono>
#include <functional>
#include <thread>

#include "BridgeFixture.h"
#include "DeadPort.h"
#include "tests/support/OrderServer.h"
#include "bridge/core/CoreManager.h"
#include "bridge/extend/TimerTask.h"
#include "bridge/pay/PayManager.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Http.h"
#include "engine/ui/Canvas.h"

using namespace Zeph;

namespace {

// One run of the callback. Record fills it by position, so the three strings must stay in the
// callback's argument order; swapping two of them would still compile.
struct PayResult {
    PayStatus status;
    std::string payId, userData, tradeId;
};

// Adds what a purchase needs to BridgeTest: a result list, a handler that fills it, and a way to
// step until something arrives. The handlers capture this, so they must not run after the fixture
// is gone.
class PayTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        CoreManager::Instance();  // drives the task timer
    }
    void PointOrderHostAt(const std::string& base) {
        // Only the host is replaced; the path, the second argument, is appended to it. The base is
        // captured by value because the handler is used long after this method has returned.
        java->SetHandler("getHostUrl", [base](const JavaCall& c) -> JavaResult { return base + c.ArgText(1); });
    }
    PayManager::OrderPayCallbackHandler Record() {
        // Handlers from separate calls share one list, in order of arrival. StepUntilResult
        // returns at once while the list is not empty, so a test that waits for several purchases
        // in turn must clear it in between.
        return [this](PayStatus s, std::string p, std::string u, std::string t) { results.push_back({s, p, u, t}); };
    }
    // Game time runs frame by frame; HTTP answers arrive in real time.
    bool StepUntilResult(double gameSecondsCap = 40) {
        // Two limits apply: the cap in game seconds, and 20 real seconds so that a request that
        // hangs ends the wait. At 1/60 second per step, the default cap of 40 allows about 2400
        // frames.
        const auto realCap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        double elapsed = 0;
        while (results.empty() && elapsed < gameSecondsCap && std::chrono::steady_clock::now() < realCap) {
            engine::Engine::Step();
            elapsed += 1.0 / 60;
            // Game time stands still while a request is in flight. Without this wait the frames
            // would run far faster than the answer can arrive and could use up the cap first.
            while (engine::Http::InFlight() > 0 && std::chrono::steady_clock::now() < realCap)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !results.empty();
    }
    std::vector<PayResult> results;
};

}  // namespace

TEST_F(PayTest, PaidOrderIsConfirmedBySignedQueryThenReported) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    // Has to be in place before the query, under the id that the simulated side gives its first
    // order. The second field is the consumed flag, and the third matches the pay id 7 ordered
    // below.
    server.SetTrade("SIM0000000000001", {"SUCCESS", "false", "7"});
    PayManager::Instance()->OrderPay(7, "gems", Record());
    ASSERT_TRUE(StepUntilResult());
    EXPECT_EQ(results[0].status, PayStatus::PaySuccess);
    EXPECT_EQ(results[0].payId, "7");
    EXPECT_EQ(results[0].userData, "gems");
    EXPECT_EQ(results[0].tradeId, "SIM0000000000001");
    // One query is enough: its answer settles the order, and the query_order task must be gone
    // afterwards or it would go on asking.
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
    // A port where nobody listens makes each query fail in the network, which ends in PayNetError;
    // an order the server turns down ends in PayFail.
    PointOrderHostAt("http://127.0.0.1:" + std::to_string(DeadPort()));
    PayManager::Instance()->OrderPay(7, "gems", Record());
    ASSERT_TRUE(StepUntilResult());
    EXPECT_EQ(results[0].status, PayStatus::PayNetError);
    // Five queries but four "again" lines, since the last failure reports instead of retrying. At
    // three seconds per query this takes 5 x 3 = 15 game seconds, the bound checked below and well
    // under the 40-second cap.
    EXPECT_EQ(engine::Log::Count("PayManager QueryOrderInGame orderId: SIM0000000000001"), 5);
    EXPECT_EQ(engine::Log::Count("PayCheckCallBack QueryOrder 网络原因失败，再次请求"), 4);
    EXPECT_EQ(PayManager::Instance()->LastTradeId(), "1");
    EXPECT_GE(engine::Time::time, 15.0);
}

TEST_F(PayTest, UnpaidConsumedUnknownOrTamperedOrdersFail) {
    OrderServer server(AssetsFolder());
    PointOrderHostAt(server.Url());
    struct Case {
        const char* name;
        std::optional<OrderServer::Trade> trade;
        bool tamper;
    };
    // Each case differs from the paid order above in one respect: the consumed flag, the trade
    // state, whether the server knows the order, or the signing key. The server does answer in all
    // four, so the result is PayFail and not PayNetError.
    const Case cases[] = {{"consumed", OrderServer::Trade{"SUCCESS", "true", "7"}, false},
                          {"unpaid", OrderServer::Trade{"NOTPAY", "false", "7"}, false},
                          {"unknown", std::nullopt, false},
                          {"tampered", OrderServer::Trade{"SUCCESS", "false", "7"}, true}};
    int n = 0;
    for (const auto& c : cases) {
        results.clear();
        // Follows the simulated order numbers: the first purchase is ...0001, the second ...0002.
        // A single digit is appended, so the scheme holds for up to nine cases.
        const std::string trade = "SIM000000000000" + std::to_string(++n);
        if (c.trade) server.SetTrade(trade, *c.trade);
        // The wrong key stays installed for later rounds, so this case must remain the last one.
        if (c.tamper) {
            // A signature over other fields: the server refuses it.
            java->SetHandler("getAppKey", [](const JavaCall&) -> JavaResult { return std::string("wrong-key-123"); });
        }
        PayManager::Instance()->OrderPay(7, "gems", Record());
        ASSERT_TRUE(StepUntilResult()) << c.name;
        EXPECT_EQ(results[0].status, PayStatus::PayFail) << c.name;
    }
    EXPECT_TRUE(engine::Log::Contains("bad sign"));
}

TEST_F(PayTest, CancelIsReportedAtOnceWithoutAQuery) {
    java->SetPayResult("Paycancel");
    PayManager::Instance()->OrderPay(7, Record());
    // One second is less than the three-second wait before a first query, so a result by now
    // cannot have come from one.
    engine::Engine::Advance(1.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status, PayStatus::PayCancel);
    EXPECT_FALSE(Extend::TimerTask::HaveTargetTask("query_order"));
    EXPECT_EQ(engine::Log::Count("QueryOrderInGame"), 0);
}

TEST_F(PayTest, ResultMessagesAndTheDuplicateRule) {
    auto* pay = PayManager::Instance();
    pay->SetInventoryCallBack(Record());
    // No buyer: straight to replenishment, keyed on the order id.
    pay->PayCheckCallBack("7#Paysuccess#u#ORDER-12345678");
    pay->PayCheckCallBack("7#Paysuccess#u#ORDER-12345678");  // reported twice: dropped
    pay->PayCheckCallBack("7#Payfail#u#SHORT-1");
    pay->PayCheckCallBack("7#Payfail#u#SHORT-1");  // ten characters or fewer: processed again
    // This message has three pieces, so the order id is empty. It is still delivered, although the
    // status word is unknown.
    pay->PayCheckCallBack("8#Whatever#u");
    // Five messages give four results. ORDER-12345678 has 14 characters, so its repeat is dropped;
    // SHORT-1 has 7, so the duplicate rule does not apply to it.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].status, PayStatus::PaySuccess);
    EXPECT_EQ(results[1].status, PayStatus::PayFail);
    EXPECT_EQ(results[2].status, PayStatus::PayFail);
    EXPECT_EQ(results[3].payId, "8");
    EXPECT_EQ(results[3].tradeId, "");
    EXPECT_TRUE(engine::Log::Contains("PayCheckCallBack === 同一订单多次回调 orderId: ORDER-12345678"));
}

TEST_F(PayTest, FreePayTypeCallsBackWithoutConfirmation) {
    // Pay type -1 is the free type. No order server is set up here, because the result is passed
    // on without a query.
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
    // With neither a buyer nor an inventory callback nobody can be told of the payment, and the
    // trade is not cleared on the Java side either.
    EXPECT_TRUE(java->CallsTo("ClearTradeInfoList").empty());
}

TEST_F(PayTest, LostTradesAreListedAndRestoredThroughReplenishment) {
    // An entry reads trade id, pay id, user data. "bad entry" has no '#', and the third entry has
    // "x" where a numeric pay id is needed; both are skipped, so four entries give two trades.
    java->SetLostTrades(
        {"LOST-000000000001#7#gems", "bad entry", "LOST-000000000002#x#y", "LOST-000000000003#9#coins"});
    auto* pay = PayManager::Instance();
    auto lost = pay->GetLostTradeInfoList();
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].tradeId, "LOST-000000000001");
    EXPECT_EQ(lost[0].payId, 7);
    EXPECT_EQ(lost[1].userData, "coins");

    java->SetLostTrades({"LOST-000000000001#7#gems", "LOST-000000000003#9#coins"});
    // Setting the inventory callback is what starts the restoration; no purchase is made. Each
    // listed trade then arrives as a result of its own.
    pay->SetInventoryCallBack(Record());
    engine::Engine::Advance(1.0);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].payId, "7");
    EXPECT_EQ(results[1].tradeId, "LOST-000000000003");
    EXPECT_TRUE(pay->GetLostTradeInfoList().empty());  // each restored trade was cleared on the device
}

TEST_F(PayTest, OrderAnswersDequeuePerAction) {
    auto* pay = PayManager::Instance();
    std::vector<std::pair<int, std::string>> got;
    pay->GetUnshippedOrderListInThread([&](int ret, std::string r) { got.emplace_back(ret, r); });
    // The added 10 marks the second callback: {10, "c"} means it ran with 0, which is what the
    // non-numeric "x" turns into.
    pay->GetUnshippedOrderListInThread([&](int ret, std::string r) { got.emplace_back(ret + 10, r); });
    // The pieces are return code, action and the rest; the rest keeps its own separators, so the
    // callback receives "a#b".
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
    // Holder places the panel two levels below the canvas, so a search of direct children alone
    // would miss it.
    auto* panel = engine::Node::Create("ExitPanel", engine::Node::Create("Holder", canvas));
    panel->SetActive(false);
    canvas->SetActive(false);
    auto* notCanvas = engine::Node::Create("Other");
    auto* strayPanel = engine::Node::Create("ExitPanel", notCanvas);
    strayPanel->SetActive(false);
    pay->ShowExitPanel();  // no SDK exit dialog in the settings
    // Without an SDK dialog the game's own panel is switched on. ActiveSelf reads the panel's own
    // flag, which matters because the canvas above it was switched off.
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
    // The first five forms must send "orderPay" with their arguments in call order, the callback
    // left out. The last four send no such call, yet a buyer must still be registered.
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
        // Drops the record of the previous case, so the one call found below, or none, belongs to
        // this case.
        java->ClearCalls();
        cases[i].call();
        auto calls = java->CallsTo("orderPay");
        EXPECT_TRUE(pay->HasBuyer()) << i;
        if (cases[i].args.empty()) {
            EXPECT_TRUE(calls.empty()) << i;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << i;
        // The arguments are variants, so type is compared as well as value: 600 must go out as an
        // integer and not as text.
        EXPECT_EQ(calls[0].args, cases[i].args) << i;
    }
}

TEST_F(PayTest, TextPayIdPurchaseReachesTheBuyerWithItsIds) {
    java->SetSetting("defaultPayType", "-1");  // a free pay type answers without an order query
    PayManager::Instance()->OrderPay("p7", 600, "gems", Record());
    // The cap of 2 game seconds lies below the three-second wait before a first order query, so a
    // result in time shows that none came before it.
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
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(java->CallsTo("getFeeItemByTypeAndId").at(0).args, (JavaArgs{2, std::string("p7")}));
    EXPECT_FALSE(pay->GetDefaultFeeItem(std::string("p7")));  // the SDK has no default item
    EXPECT_EQ(java->CallsTo("getDefaultFeeItem").at(0).args, (JavaArgs{std::string("p7")}));
    // A missing item and unreadable JSON both give an empty result; the logged text is what
    // distinguishes them.
    java->SetResult("getDefaultFeeItem", std::string("{broken"));
    EXPECT_FALSE(pay->GetDefaultFeeItem(std::string("p7")));
    EXPECT_TRUE(engine::Log::Contains("[PAY] Pay GetDefaultFeeItem FeeItem: {broken"));
}
