#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/CredentialStore.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/config/GameTest.h"
#include "shell/services/Wechat.h"
#include "shell/services/WechatUserInfo.h"
#include "tests/shell/ShellFixture.h"

using Kesh::Wechat;

namespace {
constexpr const char* Token = "tok-9f8e7d6c5b4a";

std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

using WechatTest = ShellTest;

TEST_F(WechatTest, ALoginSurvivesARestartWithItsTokenOutsideThePreferences) {
    int called = 0;
    Wechat::Login([&] { ++called; });
    EXPECT_TRUE(engine::Log::Contains("@@@@ Wechat : 开始微信登录"));
    Wechat::onWechatGetUserInfo("open-1", Token, "小美", "https://img.example/a.png");
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Wechat::isLogined());

    engine::Engine::ResetForTests();  // a restart: the stores are read again
    Wechat::ResetForTests();
    ASSERT_TRUE(Wechat::isLogined());
    EXPECT_EQ(Wechat::UserInfo()->accesstoken, Token);
    EXPECT_EQ(Wechat::UserInfo()->nickname, "小美");
    Wechat::Login([&] { ++called; });  // already logged in: at once
    EXPECT_EQ(called, 2);

    engine::Prefs::Save();
    EXPECT_EQ(FileText(dataDir / "prefs.json").find(Token), std::string::npos);
    EXPECT_NE(FileText(dataDir / "prefs.json").find("open-1"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(engine::CredentialStore::FilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.find(Token), std::string::npos) << line.text;
}

TEST_F(WechatTest, ABlankResultLogsOutAndStillCallsBack) {
    Wechat::onWechatGetUserInfo("open-1", Token, "a", "b");
    int called = 0;
    Wechat::Login_Test([&] { ++called; });  // test tools off: nothing happens
    EXPECT_EQ(called, 0);
    Wechat::onWechatGetUserInfo("open-1", "  ", "a", "b");
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Wechat::isLogined());
    EXPECT_FALSE(Wechat::strUserInfo().empty());  // the stored text stays

    Kesh::GameTest::isEnabled = true;
    Wechat::Login_Test([&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_EQ(Wechat::UserInfo()->nickname, "我的昵称");
}

TEST(WechatUserInfo, ANicknameThatIsNotUtf8IsWrittenWithAReplacementInsteadOfThrowing) {
    Kesh::WechatUserInfo info;
    info.nickname = "ok\xff";
    std::string text;
    ASSERT_NO_THROW(text = info.json());
    EXPECT_NE(text.find("ok\xEF\xBF\xBD"), std::string::npos) << text;
    ASSERT_NO_THROW(text = info.jsonWithoutToken());
    EXPECT_NE(text.find("ok\xEF\xBF\xBD"), std::string::npos) << text;
}
