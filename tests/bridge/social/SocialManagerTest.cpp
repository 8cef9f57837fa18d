#include "bridge/BridgeMessages.h"
#include "bridge/social/SocialManager.h"
#include "tests/bridge/BridgeFixture.h"

using namespace Zeph;

TEST_F(BridgeTest, SocialLoginAnswersTheCallerOnceWithoutLoggingTheToken) {
    auto* social = SocialManager::Instance();
    int answers = 0;
    SocialUserInfo got;
    social->Login(1, [&](bool ok, SocialUserInfo user) {
        ++answers;
        if (ok) got = user;
    });
    ASSERT_EQ(java->CallsTo("login").size(), 1u);
    EXPECT_EQ(java->CallsTo("login")[0].args, (JavaArgs{1}));
    engine::Engine::Advance(1.0);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(got.GetOpenId(), "sim-openid-0001");
    ASSERT_FALSE(got.GetAccessToken().empty());
    EXPECT_EQ(got.GetValueByKey("sex"), "0");
    EXPECT_TRUE(social->IsLoggedIn());
    EXPECT_TRUE(engine::Log::Contains("[Social] SocialManager LoginCallBack param = true#"));
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.find(got.GetAccessToken()), std::string::npos);
    for (const auto& call : java->CallsTo("d"))
        EXPECT_EQ(call.ArgText(1).find(got.GetAccessToken()), std::string::npos);
    social->LoginCallBack("true#{\"openid\":\"late\"}");  // the slot is empty now
    EXPECT_EQ(answers, 1);
}

TEST_F(BridgeTest, SocialAnswersThatDoNotCarryAUserAreFailures) {
    auto* social = SocialManager::Instance();
    for (const char* payload : {"false#denied", "true#not json", "true#{\"nickname\":\"n\"}", "true", "", "#"}) {
        std::optional<bool> ok;
        SocialUserInfo user;
        social->GetUserInfo(0, [&](bool success, SocialUserInfo u) {
            ok = success;
            user = u;
        });
        EXPECT_NO_THROW(BridgeMessages::Deliver("SocialManager", "UserInfoCallBack", payload));
        ASSERT_TRUE(ok) << payload;
        EXPECT_FALSE(*ok) << payload;
        EXPECT_TRUE(user.GetOpenId().empty()) << payload;
    }
    EXPECT_FALSE(social->IsLoggedIn());
}

TEST_F(BridgeTest, SocialShareAndCustomerServiceCallTheirJavaFunctions) {
    auto* social = SocialManager::Instance();
    std::vector<bool> shared;
    social->Share({{"title", "t"}, {"url", "u"}}, [&](bool ok) { shared.push_back(ok); });
    social->OpenWxCustomer("corp", "https://kf.example/x");
    ASSERT_EQ(java->CallsTo("share").size(), 1u);
    EXPECT_EQ(JavaSide::Describe(java->CallsTo("share")[0].args.at(0)), "HashMap{title=t, url=u}");
    EXPECT_EQ(java->CallsTo("openWxCustomer").at(0).args,
              (JavaArgs{std::string("corp"), std::string("https://kf.example/x")}));
    engine::Engine::Advance(1.0);
    social->ShareCallBack("false");  // nobody waits any more
    EXPECT_EQ(shared, std::vector<bool>{true});
    EXPECT_FALSE(engine::Log::Contains("unknown function"));
}
