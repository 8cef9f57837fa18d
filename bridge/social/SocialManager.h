#pragma once
// Login, user information, sharing and customer service of the publisher's social SDK (object
// "SocialManager", log tag "Social"). Each request keeps one pending callback (a second request
// before the answer replaces it); the answer calls it once and clears it.
//
// Answers: "LoginCallBack" and "UserInfoCallBack" carry "true#<user JSON>" or "false#<reason>";
// "ShareCallBack" carries "true" or "false". The access token never reaches a log line.
#include <functional>
#include <string>

#include "bridge/extend/ManagerSingleton.h"
#include "bridge/social/SocialBase.h"
#include "bridge/social/SocialUserInfo.h"

namespace Zeph {

class SocialManager final : public Extend::ManagerSingleton<SocialManager, SocialBase> {
public:
    static constexpr const char* ClassName = "SocialManager";
    static constexpr const char* Tag = "Social";

    using UserCallback = std::function<void(bool success, SocialUserInfo user)>;  // a default user on failure
    using ShareCallback = std::function<void(bool success)>;

    void init() override;  // creates SocialAndroid once

    // Requests
    void Login(int type, UserCallback callback);
    void GetUserInfo(int type, UserCallback callback);
    void Share(const JavaMap& attributes, ShareCallback callback);
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl);

    // Queries
    const SocialUserInfo& UserInfo() const { return userInfo; }  // the last user answered; empty before
    bool IsLoggedIn() const { return !userInfo.openid.empty(); }

    // Answers from the Java side
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
    void LoginCallBack(const std::string& param);
    void UserInfoCallBack(const std::string& param);
    void ShareCallBack(const std::string& param);

private:
    void UserAnswer(const char* method, const std::string& param, UserCallback& slot);
    void Log(const std::string& message) const;

    UserCallback loginCallBack;
    UserCallback userInfoCallBack;
    ShareCallback shareCallBack;
    SocialUserInfo userInfo;
};

}  // namespace Zeph
