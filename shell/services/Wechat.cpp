/*
 * Keeps the WeChat login and tells a waiting caller when a result arrives. Login answers at once
 * from the restored record or holds its callback; onWechatGetUserInfo later takes the result,
 * saves it if valid and calls Finish. The state is static and shared, and readers go through
 * UserInfo, which first restores the saved record.
 */
#include "shell/services/Wechat.h"

#include "engine/core/common/Log.h"
#include "engine/platform/storage/CredentialStore.h"
#include "shell/config/GameTest.h"
#include "shell/game/GameData.h"
#include "shell/services/ShellSettings.h"

namespace Kesh {

namespace {
bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void Wechat::Restore() {
    if (restored) return;
    // Set before reading, so an unreadable record is tried and logged only once.
    restored = true;
    const std::string text = strUserInfo();
    if (Blank(text)) return;
    auto info = std::make_shared<WechatUserInfo>();
    if (!WechatUserInfo::FromJson(text, *info)) {
        engine::Log::Warning("@@@@ Wechat : 保存的微信信息不可读");
        return;
    }
    info->accesstoken = engine::CredentialStore::Get(TokenKey).value_or("");
    userInfo = info;
}

const std::shared_ptr<WechatUserInfo>& Wechat::UserInfo() {
    Restore();
    return userInfo;
}

std::string Wechat::strUserInfo() { return GameData::GetString(SaveKey, ""); }

bool Wechat::isLogined() {
    const auto& info = UserInfo();
    return info && !Blank(info->openid) && !Blank(info->accesstoken);
}

void Wechat::Finish() {
    // The slot is cleared before the call, so the callback can start a new Login without its new
    // callback being wiped.
    auto callback = std::move(onWxLogined);
    onWxLogined = nullptr;
    if (callback) callback();
}

void Wechat::Login(std::function<void()> onLogined) {
    // Only one callback is held: a later login replaces it.
    onWxLogined = std::move(onLogined);
    if (isLogined()) {
        Finish();
        return;
    }
    engine::Log::Info("@@@@ Wechat : 开始微信登录");
}

void Wechat::Login_Test(std::function<void()> onLogined) {
    onWxLogined = std::move(onLogined);
    if (!GameTest::isEnabled) return;
    onWechatGetUserInfo("test_openid", "test_accesstoken", "我的昵称", ShellSettings::Get().wechatPlaceholderAvatar);
}

void Wechat::onWechatGetUserInfo(const std::string& openId, const std::string& token, const std::string& nickName,
                                 const std::string& headerImg) {
    // Restoring now keeps a later first read from overwriting this result with the saved record.
    Restore();
    engine::Log::Info("@@@@ Wechat : 微信信息 openId:" + openId);
    if (Blank(openId) || Blank(token)) {
        userInfo.reset();
    } else {
        auto info = std::make_shared<WechatUserInfo>(WechatUserInfo{openId, token, nickName, headerImg});
        if (!engine::CredentialStore::Set(TokenKey, token))
            engine::Log::Error("@@@@ Wechat : 无法保存登录凭据，本次运行有效");
        GameData::SetString(SaveKey, info->jsonWithoutToken());
        userInfo = info;
        engine::Log::Info("@@@@ Wechat : 微信信息 strUserInfo:" + strUserInfo());
    }
    // Runs after a blank result as well, so the callback must ask isLogined for the outcome.
    Finish();
}

void Wechat::ResetForTests() {
    userInfo.reset();
    restored = false;
    onWxLogined = nullptr;
}

}  // namespace Kesh
