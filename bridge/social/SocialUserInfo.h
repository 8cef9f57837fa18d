#pragma once
// A logged-in user. accesstoken is a secret: ToString masks it, so the record can be logged.
#include <string>
#include <string_view>

namespace Zeph {

struct SocialUserInfo {
    std::string openid, accesstoken, nickname, headimgUrl;
    std::string userInfo;  // a JSON object as text

    const std::string& GetOpenId() const { return openid; }
    const std::string& GetAccessToken() const { return accesstoken; }
    const std::string& GetNickName() const { return nickname; }
    const std::string& GetHeadImgUrl() const { return headimgUrl; }
    const std::string& GetUserInfo() const { return userInfo; }

    static SocialUserInfo FromJson(std::string_view text);    // by field name; defaults for blank or bad text
    std::string ToString() const;                             // JSON; the access token written as "***"
    std::string GetValueByKey(const std::string& key) const;  // "" when absent or userInfo is not an object
};

}  // namespace Zeph
