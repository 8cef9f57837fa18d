/*
 * Passes social requests to the platform interface and matches the later answers to the callbacks
 * that wait for them. A request stores its callback and calls mInterface; ReceiveMessage then
 * routes the named answer to its handler. Login and user information share UserAnswer, which also
 * updates the cached userInfo. init has to run before any request, because the requests use
 * mInterface without testing it.
 */
#include "bridge/social/SocialManager.h"

#include "bridge/BridgeText.h"
#include "bridge/core/CoreManager.h"
#include "bridge/social/SocialAndroid.h"

namespace Zeph {

using R = BridgeText;

void SocialManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<SocialAndroid>();
        mInterface->init();
    }
}

void SocialManager::Log(const std::string& message) const { CoreManager::LogLine(Tag, message); }

// ---- Requests

void SocialManager::Login(int type, UserCallback callback) {
    Log("SocialManager Login type = " + std::to_string(type));
    // Stored before the platform call, so an answer that arrives during that call already finds
    // its callback.
    loginCallBack = std::move(callback);
    mInterface->Login(type);
}

void SocialManager::GetUserInfo(int type, UserCallback callback) {
    userInfoCallBack = std::move(callback);
    mInterface->GetUserInfo(type);
}

void SocialManager::Share(const JavaMap& attributes, ShareCallback callback) {
    shareCallBack = std::move(callback);
    mInterface->Share(attributes);
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {
    mInterface->OpenWxCustomer(companyId, costumerUrl);
}

// ---- Answers

bool SocialManager::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method == "LoginCallBack") {
        LoginCallBack(text);
        return true;
    }
    if (method == "UserInfoCallBack") {
        UserInfoCallBack(text);
        return true;
    }
    if (method == "ShareCallBack") {
        ShareCallBack(text);
        return true;
    }
    // False tells the caller that the method name belongs to none of the handlers here.
    return false;
}

void SocialManager::UserAnswer(const char* method, const std::string& param, UserCallback& slot) {
    // CoreManager::Log masks the token member; the user's JSON is never logged unmasked.
    Log(std::string("SocialManager ") + method + " param = " + param);
    auto pieces = R::Split(param, '#', 2);
    // Guarantees a second piece when the text has no '#': a bare "false" gives "false" and an
    // empty string.
    pieces.resize(2);
    SocialUserInfo user;
    bool success = pieces[0] == "true";
    if (success) {
        if (!R::ParseObject(pieces[1])) {
            Log(std::string("SocialManager ") + method + ": the user is not a JSON object");
            success = false;
        } else {
            user = SocialUserInfo::FromJson(pieces[1]);
            // A user without an openid counts as a failure, in line with IsLoggedIn, which tests
            // the same field.
            success = !user.openid.empty();
        }
    }
    // A failed answer leaves the earlier user in place, so IsLoggedIn can stay true after a failed
    // login.
    if (success) userInfo = user;
    // The slot is emptied before the call, so a callback may issue the same request again without
    // its new callback being wiped afterwards.
    UserCallback callback = std::move(slot);
    slot = nullptr;
    if (callback) callback(success, success ? user : SocialUserInfo{});
}

void SocialManager::LoginCallBack(const std::string& param) { UserAnswer("LoginCallBack", param, loginCallBack); }
void SocialManager::UserInfoCallBack(const std::string& param) {
    UserAnswer("UserInfoCallBack", param, userInfoCallBack);
}

void SocialManager::ShareCallBack(const std::string& param) {
    Log("SocialManager ShareCallBack param = " + param);
    ShareCallback callback = std::move(shareCallBack);
    shareCallBack = nullptr;
    if (callback) callback(param == "true");
}

}  // namespace Zeph
