#pragma once
// The player's WeChat login: open id, access token, nickname and avatar address.
#include <string>

namespace Kesh {

struct WechatUserInfo {
    std::string openid;
    std::string accesstoken;  // a secret: never logged, never stored among the preferences
    std::string nickname;
    std::string headimgUrl;

    std::string json() const;                                            // the record as JSON with the four keys
    std::string jsonWithoutToken() const;                                // what the preferences and the log lines hold
    static bool FromJson(const std::string& text, WechatUserInfo& out);  // false for unreadable text
};

}  // namespace Kesh
