#include "bridge/pay/PayParam.h"
#include "bridge/tj/TjManager.h"
#include "tests/bridge/BridgeFixture.h"

using namespace Zeph;

TEST_F(BridgeTest, StatisticsCallsUseTheirJavaNamesAndArguments) {
    auto* tj = TjManager::Instance();
    tj->StartLevel("3");
    tj->FinishLevel("3", "");
    tj->TJCustomEvent("self_Start", JavaMap{{"level", "3"}, {"start", "1"}});
    tj->TJChargeResult("T1");
    tj->TjPayOnAccount("T2");
    tj->SetTjArtifact(std::string("{}"));
    tj->TjSendShowEvent("{}");                                             // a no-op on Android
    tj->TjPayPurchase("T3", "3", "g1", "coin", 1, "6", "cny", "wx", "c");  // likewise
    std::vector<std::string> names;
    for (const auto& c : java->Calls()) names.push_back(c.function);
    EXPECT_EQ(names, (std::vector<std::string>{"startLevel", "finishLevel", "TJCustomEvent", "TJChargeResult",
                                               "TJChargeResult", "setTrackArtifact"}));
    EXPECT_EQ(java->Calls()[1].args.size(), 2u);
    EXPECT_EQ(std::get<JavaMap>(java->Calls()[2].args[1]), (JavaMap{{"level", "3"}, {"start", "1"}}));
}

TEST_F(BridgeTest, StatisticsParametersAreBuiltAsJson) {
    auto* tj = TjManager::Instance();
    tj->SetTjLevelId("lv\"7");
    tj->SetTjActivityProgress("[{\"id\":1}]");
    tj->SetTjActivityProgress("{broken");
    tj->SetCommonParameter(JavaMap{{"b", "1"}, {"a", "x\"y"}});
    tj->SetCommonParameter(JavaMap{});
    auto params = java->CallsTo("setTjParameter");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].ArgText(0), "{\"level_id\":\"lv\\\"7\"}");
    EXPECT_EQ(params[1].ArgText(0), "{\"activities\":[{\"id\":1}]}");
    auto common = java->CallsTo("setCommonParameter");
    EXPECT_EQ(common[0].ArgText(0), "{\"b\":\"1\",\"a\":\"x\\\"y\"}");
    EXPECT_EQ(common[1].ArgText(0), "{}");
    tj->SetTjExtraData(JavaMap{{"k", "v"}});
    EXPECT_TRUE(engine::Log::Contains("[TJ] SetTjExtraData = {\"k\":\"v\"}"));
}

TEST_F(BridgeTest, PurchaseRecordsKeepTheirKeyOrder) {
    PayParam priced("7", 600, "gems", "C7", "g", "t", 2, 300, "1", "coin", "extra", "", "u");
    priced.extraParam["channel"] = "x";
    EXPECT_EQ(priced.ToJson(),
              "{\"id\":\"7\",\"price\":600,\"payDesc\":\"gems\",\"payCode\":\"C7\",\"userdata\":\"extra\",\"giftId\":"
              "\"g\",\"giftType\":\"t\",\"giftNum\":2,\"giftPrice\":300,\"levelId\":\"1\",\"tokenType\":\"coin\","
              "\"custom\":\"extra\",\"payPush\":\"1\",\"userId\":\"u\",\"isUseConfig\":\"0\",\"extParams\":"
              "\"{\\\"channel\\\":\\\"x\\\"}\"}");
    PayParam configured("8", "g", "t", 1, 0, "1", "coin", "c", "0", "u");
    auto dic = configured.ToDic();
    ASSERT_EQ(dic.size(), 16u);
    EXPECT_EQ(dic[0].first, "id");
    EXPECT_EQ(dic[14], (std::pair<std::string, std::string>{"isUseConfig", "1"}));
    EXPECT_EQ(dic[15], (std::pair<std::string, std::string>{"extParams", "{}"}));
    PayChargeParam charge;
    charge.order_id = "T9";
    TjManager::Instance()->TjPayCharge(charge);
    EXPECT_NE(java->CallsTo("TJPayCharge").at(0).ArgText(0).find("\"order_id\":\"T9\""), std::string::npos);
}
