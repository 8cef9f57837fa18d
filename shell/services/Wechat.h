#pragma once
// The record of a WeChat login. A result arrives through onWechatGetUserInfo (the SDK's entry); the
// record is kept under the preference "wechat_userinfo" without its access token, which lives in the
// platform's credential store, so a login survives a restart and the token never sits in prefs.json.
#include <functional>
#include <memory>
#include <string>

#include "shell/services/WechatUserInfo.h"

namespace Kesh {

class Wechat final {
public:
    static constexpr const char* SaveKey = "wechat_userinfo";
    static constexpr const char* TokenKey = "wechat_userinfo.accesstoken";

    static void Login(std::function<void()> onLogined);       // at once when logged in already
    static void Login_Test(std::function<void()> onLogined);  // a placeholder result, with the test tools only
    static void onWechatGetUserInfo(const std::string& openId, const std::string& token, const std::string& nickName,
                                    const std::string& headerImg);
    static bool isLogined();
    static const std::shared_ptr<WechatUserInfo>& UserInfo();  // restored from the store on first use
    static std::string strUserInfo();                          // the stored record (without its token)

    static void ResetForTests();

private:
    static void Restore();
    static void Finish();

    static inline std::shared_ptr<WechatUserInfo> userInfo;
    static inline bool restored = false;
    static inline std::function<void()> onWxLogined;
};

}  // namespace Kesh
