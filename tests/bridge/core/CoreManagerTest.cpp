#include "bridge/BridgeMessages.h"
#include "bridge/core/CoreManager.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/bridge/CanvasFixture.h"

using namespace Zeph;

TEST_F(BridgeTest, IdentityAndConfigurationComeFromTheSimulatedSide) {
    auto* core = CoreManager::Instance();
    EXPECT_EQ(core->GetChannel(), "halvora");
    EXPECT_EQ(core->GetAppid(), "hv10086");
    EXPECT_EQ(core->GetPrjid(), "20261");
    EXPECT_EQ(core->GetConfigValue("hbsh"), "1");
    EXPECT_EQ(core->GetCustomSwitch("vlogo"), "1");
    EXPECT_EQ(core->getConfigMirelValue("Email"), "support@halvora.example");
    EXPECT_EQ(core->GetHostUrl("p", "/pay/order/v3/query"), "http://127.0.0.1:1/pay/order/v3/query");
    EXPECT_EQ(java->CallsTo("getPkgName").size(), 0u);
    core->GetPackageName();
    EXPECT_EQ(java->CallsTo("getPkgName").size(), 1u);  // a renamed Java function
}

TEST_F(BridgeTest, InitGameConfigIsAnsweredOnceOnALaterFrame) {
    int calls = 0;
    bool ok = false;
    CoreManager::Instance()->InitGameConfig(1, [&](bool success) {
        ++calls;
        ok = success;
    });
    ASSERT_EQ(java->CallsTo("initGameConfig").size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(java->CallsTo("initGameConfig")[0].args[0]), 1);
    EXPECT_EQ(calls, 0);
    engine::Engine::Advance(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    CoreManager::Instance()->GetGameConfigCallBack("1");  // slot already empty
    EXPECT_EQ(calls, 1);
}

TEST_F(BridgeTest, GameConfigFailureAnswerCallsBackFalse) {
    java->SetAnswers("initGameConfig", {{"CoreManager", "GetGameConfigCallBack", "1", 0}});
    std::vector<bool> results;
    CoreManager::Instance()->InitGameConfig(1, [&](bool success) { results.push_back(success); });
    engine::Engine::Advance(0.1);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(BridgeTest, PackagedXmlSearchesEveryElementOfTheChannel) {
    auto* core = CoreManager::Instance();
    EXPECT_EQ(core->getGameConfigXmlByKey("hwyszc"), "1");  // first "halvora" element
    EXPECT_EQ(core->getGameConfigXmlByKey("yszc"), "1");    // second "halvora" element
    EXPECT_EQ(core->getGameConfigXmlByKey("missing"), "");
    java->SetSetting("channel", "huaweisd");
    EXPECT_EQ(core->getGameConfigXmlByKey("tool"), "0");
    EXPECT_EQ(core->getGameConfigXmlByKey("yszc"), "");
}

TEST_F(BridgeTest, BrokenPackagedXmlGivesEmptyWithALine) {
    java->SetResult("getAssetsFileData", std::string("<root><halvora>"));
    EXPECT_EQ(CoreManager::Instance()->getGameConfigXmlByKey("tool"), "");
    EXPECT_TRUE(engine::Log::Contains("GameConfig.xml cannot be parsed"));
    java->SetResult("getAssetsFileData", std::string("<other/>"));
    EXPECT_EQ(CoreManager::Instance()->getGameConfigXmlByKey("tool"), "");
    EXPECT_TRUE(engine::Log::Contains("GameConfig.xml has no root element"));
}

TEST_F(BridgeTest, RedeemCodesMapTheMiddlePiece) {
    struct Case {
        const char* payload;
        CDKeyState state;
    };
    const Case cases[] = {{"a#1#c", CDKeyState::Success}, {"a#-1#c", CDKeyState::UnUse},
                          {"a#0#c", CDKeyState::UnExist}, {"a#4#c#d", CDKeyState::NetError},
                          {"a#505#c", CDKeyState::Busy},  {"a#zz#c", CDKeyState::ParamError}};
    auto* core = CoreManager::Instance();
    for (const auto& c : cases) {
        std::optional<CDKeyState> state;
        std::string first, third;
        core->UseCDKey("X", [&](CDKeyState s, std::string f, std::string t) {
            state = s;
            first = f;
            third = t;
        });
        core->CDKeyCallBack(c.payload);
        ASSERT_TRUE(state) << c.payload;
        EXPECT_EQ(*state, c.state) << c.payload;
        EXPECT_EQ(first, "a");
        EXPECT_EQ(third.substr(0, 1), "c");
    }
    EXPECT_EQ(java->CallsTo("useCDKey").size(), std::size(cases));
}

TEST_F(BridgeTest, AccountAnswersDequeueOneCallbackPerActionInOrder) {
    // Requests and answers interleave; each answer takes the oldest waiting callback of its action.
    auto* core = CoreManager::Instance();
    std::vector<std::string> order;
    auto record = [&](std::string name) {
        return [&order, name](bool ok, std::string json) { order.push_back(name + (ok ? ":ok:" : ":no:") + json); };
    };
    core->GetMailConfig(record("mail1"));
    core->GetMailConfig(record("mail2"));
    core->gameSystemQuery("id", record("login"));
    core->ReportUserDataCallBack("login#true#{\"a\":1}");
    core->ReportUserDataCallBack("mail#false#{}");
    core->ReportUserDataCallBack("bind#true#{}");  // nobody waits: dropped
    core->ReportUserDataCallBack("mail#true");     // missing JSON counts as empty
    core->ReportUserDataCallBack("mail#true#{}");  // queue empty now: dropped
    EXPECT_EQ(order, (std::vector<std::string>{"login:ok:{\"a\":1}", "mail1:no:{}", "mail2:ok:"}));
    EXPECT_TRUE(engine::Log::Contains("ReportUserDataCallBack 返回的数据非json格式"));
}

TEST_F(BridgeTest, SurveyAnswersUseTheirSuccessRules) {
    auto* core = CoreManager::Instance();
    std::vector<std::pair<bool, std::string>> got;
    auto cb = [&](bool ok, std::string info) { got.emplace_back(ok, info); };
    core->openQuestionH5("w", cb);
    core->openQuestionH5("w", cb);
    core->getQuestionWinConfig(cb);
    core->getQuestionWinConfig(cb);
    core->GetQuestionDataCallBack("close#0");
    core->GetQuestionDataCallBack("close#1");
    core->GetQuestionDataCallBack("queryPopList#x");
    core->GetQuestionDataCallBack("queryPopList#xy#z");
    core->GetQuestionDataCallBack("unknown#abc");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_FALSE(got[0].first);
    EXPECT_TRUE(got[1].first);
    EXPECT_FALSE(got[2].first);
    EXPECT_TRUE(got[3].first);
    EXPECT_EQ(got[3].second, "xy#z");
}

TEST_F(BridgeTest, PermissionsJoinAndAnswerOnce) {
    auto* core = CoreManager::Instance();
    core->RequestPermission({"CAMERA"}, [](bool, Permission) {});
    EXPECT_EQ(java->CallsTo("requestPermissions").back().ArgText(0), "CAMERA");
    int answers = 0;
    bool granted = false;
    core->RequestPermission({"CAMERA", "STORAGE"}, [&](bool ok, Permission p) {
        ++answers;
        granted = ok && !p.list.empty();
    });
    EXPECT_EQ(java->CallsTo("requestPermissions").back().ArgText(0), "CAMERA#STORAGE");
    core->RequestPermissionsCallBack("   ");  // blank: ignored, the callback stays
    engine::Engine::Advance(1.0);
    EXPECT_EQ(answers, 1);  // one slot: the second request replaced the first, the later answer finds it empty
    EXPECT_TRUE(granted);
}

TEST_F(BridgeTest, GameSystemUrlComparesTheVersionOrdinally) {
    auto* core = CoreManager::Instance();
    core->setGameSystemUrl("x", "3");
    core->setGameSystemUrl("x/", "10");
    auto calls = java->CallsTo("setGameSystemUrl");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args.size(), 2u);
    EXPECT_EQ(calls[0].ArgText(0), "x/");
    EXPECT_EQ(calls[0].ArgText(1), "3");
    EXPECT_EQ(calls[1].args.size(), 1u);
    EXPECT_EQ(calls[1].ArgText(0), "x/");
}

TEST_F(BridgeTest, LogGoesToTheJavaSideWithSecretsMasked) {
    auto* core = CoreManager::Instance();
    const std::string key = core->GetAppKey();
    ASSERT_FALSE(key.empty());
    core->Log("TJ", "key is " + key + " and {\"accesstoken\":\"tok-123\",\"aesKey\":\"k\",\"name\":\"n\"}");
    auto d = java->CallsTo("d").back();
    EXPECT_EQ(d.ArgText(0), "TJ");
    EXPECT_EQ(d.ArgText(1).find(key), std::string::npos);
    EXPECT_EQ(d.ArgText(1).find("tok-123"), std::string::npos);
    EXPECT_NE(d.ArgText(1).find("\"name\":\"n\""), std::string::npos);
    for (const auto& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find(key), std::string::npos);
        EXPECT_EQ(line.text.find("tok-123"), std::string::npos);
    }
}

TEST_F(BridgeTest, LaunchOptionsAndPushRegistration) {
    auto* core = CoreManager::Instance();
    java->SetResult("getLaunchOption", std::string("{\"a\":\"1\",\"b\":\"x:y\"}"));
    auto options = core->GetLaunchOption();
    EXPECT_EQ(options["a"], "1");
    EXPECT_EQ(options["b"], "x");
    java->SetResult("getLaunchOption", std::string("{}"));
    EXPECT_TRUE(core->GetLaunchOption().empty());

    std::vector<int> codes;
    core->PushSubscribe("9", {{"msg", {{"title", "t"}}}}, {{"start_time", "1"}},
                        [&](int c, std::string) { codes.push_back(c); });
    core->PushSubscribe("9", {}, {}, [&](int c, std::string) { codes.push_back(100 + c); });  // refused while pending
    ASSERT_EQ(java->CallsTo("pushSubscribe").size(), 1u);
    EXPECT_EQ(java->CallsTo("pushSubscribe")[0].ArgText(1), "{\\\"msg\\\":{\\\"title\\\":\\\"t\\\"}}");
    core->PushCallBack("subscribe#3#done");
    core->PushCallBack("subscribe#4#again");
    EXPECT_EQ(codes, std::vector<int>{3});
}

namespace {

// The calls a request made, without the log lines it forwarded ("d").
std::vector<JavaCall> CallsExceptLog(const SimulatedJavaSide& java) {
    std::vector<JavaCall> out;
    for (const auto& c : java.Calls())
        if (c.function != "d") out.push_back(c);
    return out;
}

std::string ArgsText(const JavaCall& call) {
    std::string out;
    for (size_t i = 0; i < call.args.size(); ++i) out += (i ? ", " : "") + JavaSide::Describe(call.args[i]);
    return out;
}

}  // namespace

TEST_F(BridgeTest, LaterCoreOperationsCallTheirJavaFunctions) {
    auto* core = CoreManager::Instance();
    auto text = [](std::string) {};
    auto result = [](bool, std::string) {};
    struct Case {
        std::function<void()> call;
        std::string function;
        std::string args;
    };
    const Case cases[] = {
        {[&] { core->getProductDataV3(text); }, "getProdouctDataV3", ""},
        {[&] { core->getOrderDataV3(text); }, "getOrderDataV3", ""},
        {[&] { core->getLostOrderDataV3(text); }, "getLostOrderDataV3", ""},
        {[&] { core->updateOrderStateV3("{}", text); }, "updateOrderStateV3", "\"{}\""},
        {[&] { core->openNewIntegralActivity(text); }, "openNewIntegralActivity", ""},
        {[&] { core->openNewIntegralActivityV3(text); }, "openNewIntegralActivityV3", ""},
        {[&] { core->getQuestionResState(); }, "getQuestionResState", ""},
        {[&] { core->getSurveyResState(); }, "getSurveyResState", ""},
        {[&] { core->wordFilterUpdate(); }, "wordFilterUpdate", ""},
        {[&] { core->wordFilter("abc"); }, "wordFilter", "\"abc\""},
        {[&] { core->setNodeInfo("node"); }, "setNodeInfo", "\"node\""},
        {[&] { core->GrantedPermission("CAMERA"); }, "grantedPermission", "\"CAMERA\""},
        {[&] { core->GetLocationInfo(); }, "getLocationInfo", ""},
        {[&] { core->GetCity(); }, "getCity", ""},
        {[&] { core->GetIp(); }, "getIp", ""},
        {[&] { core->OpenDB(); }, "openDB", ""},
        {[&] { core->GameHolidays(); }, "gameHolidays", ""},
        {[&] { core->PullLaunchAppList(); }, "pullLaunchAppList", ""},
        {[&] { core->ReportAbTestAction("act"); }, "reportAbTestAction", "\"act\""},
        {[&] { core->IdentityCardVerification("n", "c"); }, "identityCardVerification", "\"n\", \"c\""},
        {[&] { core->SetAuthForceClose(true); }, "setAuthForceClose", "true"},
        // the open id travels as wxId; pwd, email and userName stay empty
        {[&] {
             core->gameSystemLogin("oid", 1, 2, 3, AccountType::QQ, JavaMap{{"k", "v"}}, "nm", "hd", result);
         },
         "gameSystemLogin", "\"\", \"\", \"\", 1, 2, 3, 2, HashMap{k=v}, \"oid\", \"nm\", \"hd\""},
        {[&] { core->gameSystemLogin("oid", 1, 2, 3, AccountType::Email, "[]", "nm", "hd", true, result); },
         "gameSystemLogin", "\"\", \"\", \"\", 1, 2, 3, 3, \"[]\", \"oid\", \"nm\", \"hd\""},
        {[&] { core->gameSystemQuery("lid", 4, 5, 6, AccountType::Phone, "[1]", result); }, "gameSystemQuery",
         "\"lid\", \"\", \"\", \"\", 4, 5, 6, 4, \"[1]\", \"\", \"\", \"\""},
        {[&] {
             core->gameSystemQuery("lid", "p", "e", "u", 1, 2, 3, AccountType::Vivo, JavaMap{}, "w", "n", "h", result);
         },
         "gameSystemQuery", "\"lid\", \"p\", \"e\", \"u\", 1, 2, 3, 7, HashMap{}, \"w\", \"n\", \"h\""},
        {[&] {
             core->gameSystemReport("lid", 1, 2, 3, JavaMap{{"k", "v"}}, "g", "t", result);
         },
         "gameSystemReport", "\"lid\", 1, 2, 3, HashMap{k=v}, \"g\", \"t\""},
    };
    for (const auto& c : cases) {
        java->ClearCalls();
        c.call();
        auto calls = CallsExceptLog(*java);
        ASSERT_EQ(calls.size(), 1u) << c.function;
        EXPECT_EQ(calls[0].function, c.function);
        EXPECT_EQ(ArgsText(calls[0]), c.args) << c.function;
    }
    EXPECT_FALSE(engine::Log::Contains("unknown function"));
}

TEST_F(BridgeTest, FormsWithoutAnAndroidFunctionCallNothingAndAccountOnesQueueUnderTheirKey) {
    auto* core = CoreManager::Instance();
    int answered = 0;
    auto result = [&](bool ok, std::string) { answered += ok ? 1 : 100; };
    struct Case {
        std::function<void()> call;
        std::string key;  // the account queue it waits in; empty: no callback at all
    };
    const Case cases[] = {
        {[&] { core->gameSystemExchangeData("lid", "{}", result); }, "exchange"},
        {[&] { core->gameSystemInviteShare("lid", result); }, "inviteShare"},
        {[&] { core->gameSystemInviteAward("lid", "inv", result); }, "inviteAward"},
        {[&] { core->gameSystemGiftPanel("lid", result); }, "giftPanel"},
        {[&] { core->gameSystemGiftShare("lid", "g", result); }, "giftShare"},
        {[&] { core->gameSystemGiftEnter("lid", "g", result); }, "giftEnter"},
        {[&] { core->gameSystemGiftAward("lid", "g", result); }, "giftAward"},
        {[&] { core->gameSystemUpdateWxInfo("lid", "n", "h", result); }, "updateWxInfo"},
        {[&] { core->gameSystemGetRankConfig("lid", result); }, "rankConfig"},
        {[&] { core->gameSystemUpdateRankScore("lid", "r", 9, result); }, "rankUpScore"},
        {[&] { core->gameSystemGetRankList("lid", "r", result); }, "rankList"},
        {[&] { core->gameSystemLockLogin("lid", result); }, "lock"},
        {[&] { core->gameSystemShareAppMessage(GameSystemShareInfo{}); }, ""},
        {[&] { core->CloseAutoAlertUserAuth(); }, ""},
        {[&] { core->RealNameAuthStart(); }, ""},
        {[&] { core->CancleNotificationAll(); }, ""},
        {[&] { core->Fastmark(); }, ""},
        {[&] { core->JumpComment(); }, ""},
        {[&] { core->SetServeTimeUrl("http://t"); }, ""},
        {[&] { core->InitMockConfig("{}"); }, ""},
        {[&] { core->GetServerTime([](std::string) {}); }, ""},
    };
    for (const auto& c : cases) {
        java->ClearCalls();
        answered = 0;
        c.call();
        EXPECT_TRUE(CallsExceptLog(*java).empty()) << c.key;
        if (c.key.empty()) continue;
        core->ReportUserDataCallBack(c.key + "#true#{}");
        core->ReportUserDataCallBack(c.key + "#true#{}");  // one request, one answer
        EXPECT_EQ(answered, 1) << c.key;
    }
}

TEST_F(BridgeTest, UpdateInformationHidesItsLinkWithoutAFlag) {
    struct Case {
        const char* json;
        UpdateInfo::UpdateFlags flag;
        bool canUpdate;
        const char* downurl;
    };
    const Case cases[] = {
        {R"({"flag":"1","version":"2.0","downurl":"http://d"})", UpdateInfo::UpdateFlags::Force, true, "http://d"},
        {R"({"flag":"2","version":"2.0","downurl":"http://d"})", UpdateInfo::UpdateFlags::Optional, true, "http://d"},
        {R"({"flag":"2","version":" ","downurl":"http://d"})", UpdateInfo::UpdateFlags::Optional, false, "http://d"},
        {R"({"flag":"3","version":"2.0","downurl":"http://d"})", UpdateInfo::UpdateFlags::None, false, ""},
        {"", UpdateInfo::UpdateFlags::None, false, ""},
    };
    for (const auto& c : cases) {
        java->SetResult("getUpdateInfo", std::string(c.json));
        const UpdateInfo info = CoreManager::Instance()->GetUpdateInfo();
        EXPECT_EQ(info.UpdateFlag(), c.flag) << c.json;
        EXPECT_EQ(info.CanUpdate(), c.canUpdate) << c.json;
        EXPECT_EQ(info.GetDownurl(), c.downurl) << c.json;
        EXPECT_EQ(info.GetVersion().empty(), c.flag == UpdateInfo::UpdateFlags::None) << c.json;
    }
}

TEST_F(BridgeTest, LaterCoreFormsShareTheAnswersOfTheirPlainForms) {
    auto* core = CoreManager::Instance();
    std::vector<std::string> got;
    core->getProductDataV3([&](std::string info) { got.push_back("product:" + info); });
    core->updateOrderStateV3("{}", [&](std::string info) { got.push_back("update:" + info); });
    core->openNewIntegralActivityV3([&](std::string info) { got.push_back("integral:" + info); });
    core->GetIntegralDataCallBack("6#u");
    core->GetIntegralDataCallBack("3#p#q");
    core->GetIntegralDataCallBack("0#i");
    core->GetIntegralDataCallBack("0#again");  // slot cleared
    EXPECT_EQ(got, (std::vector<std::string>{"update:u", "product:p#q", "integral:i"}));

    // Account forms queue under "login" whichever overload was used.
    int logins = 0;
    core->gameSystemQuery("lid", 1, 1, 1, AccountType::Travel, "", [&](bool, std::string) { ++logins; });
    core->gameSystemLogin("oid", 1, 1, 1, AccountType::Travel, JavaMap{}, "", "", [&](bool, std::string) { ++logins; });
    core->ReportUserDataCallBack("login#true#{}");
    core->ReportUserDataCallBack("login#true#{}");
    EXPECT_EQ(logins, 2);
}

TEST_F(BridgeTest, DeviceAnswersAreReadLeniently) {
    auto* core = CoreManager::Instance();
    EXPECT_EQ(core->getQuestionResState(), SurveyResState::Loaded);
    java->SetResult("getSurveyResState", std::int32_t{7});
    EXPECT_EQ(core->getSurveyResState(), SurveyResState::UnLoad);
    EXPECT_TRUE(engine::Log::Contains("getSurveyResState: unknown state 7"));

    java->SetResult("getLocationInfo",
                    std::string(R"({"ip":"1.2.3.4","location":{"city":"杭州","latitude":30.25,"province":7}})"));
    LocationInfo info = core->GetLocationInfo();
    EXPECT_EQ(info.ip, "1.2.3.4");
    EXPECT_EQ(info.location.city, "杭州");
    EXPECT_EQ(info.location.latitude, "30.25");
    EXPECT_EQ(info.location.province, "7");
    for (const char* bad : {"", "not json", "[1,2]", R"({"ip":5,"location":"x"})"}) {
        java->SetResult("getLocationInfo", std::string(bad));
        info = core->GetLocationInfo();
        EXPECT_TRUE(info.location.city.empty()) << bad;
    }
}

TEST_F(BridgeTest, ConfigurationRecordsKeepDefaultsAndOrder) {
    PrivacyConfig privacy = PrivacyConfig::FromJson(R"({"company":"c","isShowHeader":"no"})");
    EXPECT_EQ(privacy.company, "c");
    EXPECT_EQ(privacy.title, "隐私政策");
    EXPECT_EQ(privacy.headerBgColor, "#1E90FF");
    EXPECT_TRUE(privacy.isShowHeader);  // a text is not a boolean: the default stays

    // Nested config blocks are kept as their JSON text; every array of objects is a promotion list.
    PushConfig push = PushConfig::FromJson(
        R"({"gameConfig":{"config":{"a":1},"cash":"5"},"zList":[{"gameName":"g","id":3}],"aList":[],"projectVer":2})");
    EXPECT_EQ(push.gameConfig.config, R"({"a":1})");
    EXPECT_EQ(push.gameConfig.cash, "5");
    ASSERT_EQ(push.lists.size(), 2u);
    EXPECT_EQ(push.lists[0].first, "zList");
    ASSERT_NE(push.List("zList"), nullptr);
    EXPECT_EQ(push.List("zList")->at(0).id, "3");
    EXPECT_EQ(push.projectVer, "2");
    EXPECT_EQ(PushConfig::FromJson(push.ToString()).ToString(), push.ToString());
    EXPECT_TRUE(PushConfig::FromJson("{broken").lists.empty());

    PushBody body = PushBody::FromJson(R"({"msg":{"title":"t"},"extra":{"b":"2","a":"1","n":3}})");
    EXPECT_EQ(body.msg.title, "t");
    EXPECT_EQ(body.extra, (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ(GameSystemShareInfo::FromJson(R"({"sharePos":"p","title":"x"})").ToString(),
              R"({"sharePos":"p","shareLoginId":"","imageUrl":"","title":"x","imageUrlId":"","shareGiftInfo":""})");
}

TEST_F(BridgeTest, ListRecordsKeepOnlyObjectsAndWriteTheirKeysInOrder) {
    Permission p = Permission::FromJson(
        R"({"status":0,"requestCode":4294967296,"list":[{"grantResult":0,"permission":"cam"},5,{"permission":7}]})");
    EXPECT_EQ(p.requestCode, 0);  // does not fit 32 bits: the default stays
    EXPECT_EQ(p.status, 0);
    ASSERT_EQ(p.list.size(), 2u);
    EXPECT_EQ(p.list[0].permission, "cam");
    EXPECT_EQ(p.list[0].grantResult, 0);
    EXPECT_EQ(p.list[1].permission, "");
    EXPECT_EQ(p.list[1].grantResult, -1);
    EXPECT_EQ(
        p.ToString(),
        R"({"requestCode":0,"status":0,"list":[{"permission":"cam","grantResult":0},{"permission":"","grantResult":-1}]})");
    EXPECT_TRUE(Order::FromJson(R"({"ordertList":{"orderId":"x"}})").ordertList.empty());
    EXPECT_EQ(
        LocationInfo::FromJson(R"({"location":{"province":null,"city":1}})").ToString(),
        R"({"ip":"","location":{"city":"1","country_code":"","country_name":"","latitude":"","longitude":"","province":""}})");
}

TEST_F(BridgeTest, SafeAreaCheckMeasuresTheRectangleAgainstTheSdkArea) {
    auto* canvas = bridgetest::MakeCanvas();
    auto* core = CoreManager::Instance();
    struct Case {
        glm::vec2 position;  // pivot offset from the canvas centre, 200x100 box, screen 1080x1920
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},     {{0, 900}, false},  // 10 px below the top edge, the notch takes 100
        {{0, 805}, true},                       // top edge exactly at 100
        {{0, -900}, false},                     // into the bottom strip
        {{500, 0}, false},                      // past the right edge
    };
    java->SetResult("getScreenSafeRect", std::string(R"({"left":0,"top":100,"right":1080,"bottom":1820})"));
    for (const auto& c : cases)
        EXPECT_EQ(core->SafeAreaCheck(bridgetest::MakeBox(canvas, {200, 100}, c.position)), c.inside)
            << c.position.x << "," << c.position.y;
    EXPECT_TRUE(engine::Log::Contains("[CoreManager] ConvertNativeParam: width:200 height:100"));

    // The built-in answer: a phone without a cutout.
    auto fresh = std::make_unique<SimulatedJavaSide>();
    java = fresh.get();
    JavaSide::Install(std::move(fresh));
    EXPECT_TRUE(core->SafeAreaCheck(bridgetest::MakeBox(canvas, {200, 100}, {0, 900})));

    auto* nested = engine::Node::Create("Inner", canvas);
    nested->AddComponent<engine::Canvas>();
    auto* inner = bridgetest::MakeBox(nested, {10, 10}, {0, 0});
    EXPECT_EQ(CoreManager::FindRootCanvas(inner), canvas->GetComponent<engine::Canvas>());
    EXPECT_EQ(CoreManager::FindRootCanvas(engine::RectTransform::Of(engine::Node::Create("Loose"))), nullptr);
}
