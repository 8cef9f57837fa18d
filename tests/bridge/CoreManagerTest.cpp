/*
 * Plays both sides of CoreManager: a test calls it as the game would, reads the recorded Java
 * calls through java->CallsTo, and lets an answer come back, either by passing text straight to a
 * callback method or by advancing the engine until the simulated side replies. A request that
 * expects an answer parks its callback first. The tests pin which parked callback an answer takes,
 * how its text is split at '#', and that an answer nobody waits for is dropped.
 */
#include "BridgeFixture.h"
#include "bridge/BridgeMessages.h"
#include "bridge/core/CoreManager.h"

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
    // Counted before and after, so the one call is known to come from GetPackageName and not from
    // the getters above.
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
    // No frame has run since the request, so a count of 1 here would mean the answer came from
    // inside the call itself.
    EXPECT_EQ(calls, 0);
    engine::Engine::Advance(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    CoreManager::Instance()->GetGameConfigCallBack("1");  // slot already empty
    EXPECT_EQ(calls, 1);
}

TEST_F(BridgeTest, GameConfigFailureAnswerCallsBackFalse) {
    // The reply text "1" means failure here: the callback receives false, so the text must not be
    // read as a truth value.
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
    // The channel is looked up again on each search: "yszc", found a moment ago for halvora, is
    // empty once the setting names another channel.
    java->SetSetting("channel", "huaweisd");
    EXPECT_EQ(core->getGameConfigXmlByKey("tool"), "0");
    EXPECT_EQ(core->getGameConfigXmlByKey("yszc"), "");
}

TEST_F(BridgeTest, BrokenPackagedXmlGivesEmptyWithALine) {
    // The two texts fail at different stages. The first is cut off and cannot be parsed; the
    // second is well-formed, but its top element is not "root". Both give "", and only the log
    // line tells them apart.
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
    // Example: "a#-1#c" splits into "a", "-1" and "c"; the middle piece selects UnUse and the
    // outer two go to the callback. "zz" is not a number and gives ParamError.
    const Case cases[] = {{"a#1#c", CDKeyState::Success}, {"a#-1#c", CDKeyState::UnUse},
                          {"a#0#c", CDKeyState::UnExist}, {"a#4#c#d", CDKeyState::NetError},
                          {"a#505#c", CDKeyState::Busy},  {"a#zz#c", CDKeyState::ParamError}};
    auto* core = CoreManager::Instance();
    for (const auto& c : cases) {
        // Fresh in each round, so an answer that never arrives shows as an empty optional and not
        // as the state of the previous case.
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
        // Only the first character is compared, because "a#4#c#d" carries a fourth piece, and this
        // check leaves open what becomes of it.
        EXPECT_EQ(third.substr(0, 1), "c");
    }
    EXPECT_EQ(java->CallsTo("useCDKey").size(), std::size(cases));
}

TEST_F(BridgeTest, AccountAnswersDequeueOneCallbackPerActionInOrder) {
    // Requests and answers interleave; each answer takes the oldest waiting callback of its action.
    auto* core = CoreManager::Instance();
    std::vector<std::string> order;
    auto record = [&](std::string name) {
        // The name is copied because the parameter ends when record returns; order lives as long
        // as the test and is shared by reference.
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
    // Five answers leave three entries. The login answer overtakes the two mail requests because
    // each action has its own queue; the first "mail" answer then goes to mail1 with false, the
    // next to mail2 with empty JSON.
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
    // The success rule depends on the action. For "close" the text after '#' decides: "0" is
    // false, "1" is true. For "queryPopList" the text "x" gives false and "xy#z" gives true, and
    // the callback receives everything after the first '#', later separators included.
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
        // Needs both the flag and a non-empty list, so a bare yes without permission names would
        // not pass.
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
    // Compared character by character, "10" sorts below "3" because '1' comes before '3'. Version
    // "3" therefore goes out with two arguments and "10" with the URL alone. The trailing '/' is
    // added to "x" and not doubled on "x/".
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
    // find("") returns 0, so an empty key would make the npos checks below fail for the wrong
    // reason; the test stops here instead.
    ASSERT_FALSE(key.empty());
    core->Log("TJ", "key is " + key + " and {\"accesstoken\":\"tok-123\",\"aesKey\":\"k\",\"name\":\"n\"}");
    auto d = java->CallsTo("d").back();
    EXPECT_EQ(d.ArgText(0), "TJ");
    EXPECT_EQ(d.ArgText(1).find(key), std::string::npos);
    EXPECT_EQ(d.ArgText(1).find("tok-123"), std::string::npos);
    EXPECT_NE(d.ArgText(1).find("\"name\":\"n\""), std::string::npos);
    // The engine log is a second place the message can reach, so it is searched separately from
    // the Java call.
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
    // The added 100 marks this callback: had it been stored, 103 or 104 would appear in codes.
    core->PushSubscribe("9", {}, {}, [&](int c, std::string) { codes.push_back(100 + c); });  // refused while pending
    ASSERT_EQ(java->CallsTo("pushSubscribe").size(), 1u);
    // The expected text holds real backslashes: the JSON is sent with its quotes escaped, not as
    // plain JSON.
    EXPECT_EQ(java->CallsTo("pushSubscribe")[0].ArgText(1), "{\\\"msg\\\":{\\\"title\\\":\\\"t\\\"}}");
    core->PushCallBack("subscribe#3#done");
    core->PushCallBack("subscribe#4#again");
    EXPECT_EQ(codes, std::vector<int>{3});
}
