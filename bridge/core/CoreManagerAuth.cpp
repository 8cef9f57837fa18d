/*
 * Forwards authentication, permission, push and notification calls to mInterface and turns their
 * text answers back into callback arguments. Authentication, permission and server time keep one
 * waiting callback each, and a new request replaces it. Push keeps its callbacks in a map by key
 * and refuses a second request while the first waits. In both cases the callback is stored before
 * the request goes out, so that an early answer finds it.
 */
#include "bridge/BridgeText.h"
#include "bridge/core/CoreAnswers.h"
#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"

// The core manager's authentication, permissions, push, notifications and server time, with their
// answers.
namespace Zeph {

using R = BridgeText;

// ---- Authentication, permissions, push, notifications

int CoreManager::GetAuthState() { return mInterface->GetAuthState(); }

void CoreManager::AuthCertify(const std::string& name, const std::string& cardId, AuthCertifyCallback callback) {
    authCertifyCallBack = std::move(callback);
    mInterface->AuthCertify(name, cardId);
}

bool CoreManager::IdentityCardVerification(const std::string& name, const std::string& cardId) {
    return mInterface->IdentityCardVerification(name, cardId);
}
void CoreManager::SetAuthForceClose(bool close) { mInterface->SetAuthForceClose(close); }

void CoreManager::RequestPermission(const std::vector<std::string>& permissions, PermissionCallback callback) {
    std::string joined;
    // Puts '#' between the names and not before the first: "A" and "B" give "A#B", and an empty
    // list gives an empty text.
    for (size_t i = 0; i < permissions.size(); ++i) joined += (i ? "#" : "") + permissions[i];
    Log(Tag, "CoreManager RequestPermission per = " + joined);
    requestPermissionCallBack = std::move(callback);
    mInterface->RequestPermission(joined);
}

void CoreManager::PushSubscribe(const std::string& pushId, const nlohmann::ordered_json& body,
                                const nlohmann::ordered_json& policy, PushCallback callback) {
    Log(Tag, "PushSubscribe pushId = " + pushId);
    // The caller already waiting keeps its entry. Overwriting it would lose that callback and give
    // its answer to the newcomer.
    if (_pushCallBack.count(WireKey(PushAnswer::Subscribe))) {
        engine::Log::Error("PushSubscribe: a subscription is already waiting for its answer");
        return;
    }
    _pushCallBack[WireKey(PushAnswer::Subscribe)] = std::move(callback);
    // The Java side takes each JSON as the text of a string literal without its quotes.
    auto literal = [](const nlohmann::ordered_json& j) {
        // The inner Dump writes the JSON, the outer one writes that text as a JSON string, which
        // escapes its quotes: {"a":1} becomes "{\"a\":1}".
        std::string quoted = engine::Json::Dump(nlohmann::json(engine::Json::Dump(j)));
        // Cuts off the outer quotes, leaving {\"a\":1}. A dumped string has at least those two
        // characters, so the length cannot go below zero.
        return quoted.substr(1, quoted.size() - 2);
    };
    const std::string bodyText = literal(body);
    const std::string policyText = literal(policy);
    Log(Tag, "PushSubscribe body = " + bodyText);
    Log(Tag, "PushSubscribe policy = " + policyText);
    mInterface->PushSubscribe(pushId, bodyText, policyText);
}

void CoreManager::PushCancel(const std::string& pushId, PushCallback callback) {
    if (_pushCallBack.count(WireKey(PushAnswer::Cancel))) {
        engine::Log::Error("PushCancel: a cancellation is already waiting for its answer");
        return;
    }
    _pushCallBack[WireKey(PushAnswer::Cancel)] = std::move(callback);
    Log(Tag, "PushCancel pushId = " + pushId);
    mInterface->PushCancel(pushId);
}

void CoreManager::NotifyNotification(int id, const std::string& body, std::int64_t fireDate, int unitInterval,
                                     const JavaMap* userinfo) {
    mInterface->NotifyNotification(id, body, fireDate, unitInterval, userinfo);
}
void CoreManager::CancleNotification(int id) { mInterface->CancleNotification(id); }
void CoreManager::GetServerTime(TextCallback callback) {
    dataCallFun = std::move(callback);
    mInterface->GetServerTime();
}
void CoreManager::CancleNotificationAll() { mInterface->CancleNotificationAll(); }
void CoreManager::SetServeTimeUrl(const std::string& url) { mInterface->SetServeTimeUrl(url); }
void CoreManager::InitMockConfig(const std::string& json) { mInterface->InitMockConfig(json); }
void CoreManager::CloseAutoAlertUserAuth() { mInterface->closeAutoAlertUserAuth(); }
void CoreManager::RealNameAuthStart() { mInterface->realNameAuthStart(); }
void CoreManager::Fastmark() { mInterface->Fastmark(); }
void CoreManager::JumpComment() { mInterface->JumpComment(); }

// ---- Answers

void CoreManager::RequestPermissionsCallBack(const std::string& param) {
    Log(Tag, "RequestPermissionsCallBack ret: " + param);
    if (R::IsBlank(param)) return;
    Permission permission = Permission::FromJson(param);
    // Status 0 alone counts as granted. The whole record goes along, so the caller can look at
    // other values.
    if (auto callback = TakeAnswer(requestPermissionCallBack)) callback(permission.status == 0, permission);
}

void CoreManager::PushCallBack(const std::string& info) {
    Log(Tag, "PushCallBack info = " + info);
    auto pieces = R::Split(info, '#', 3);
    pieces.resize(3);
    auto it = _pushCallBack.find(pieces[0]);
    if (it == _pushCallBack.end()) return;
    auto callback = std::move(it->second);
    // Erased before the callback runs, so that the callback may subscribe or cancel again; with
    // the entry still there, the new request would be refused.
    _pushCallBack.erase(it);
    // The test is needed because a caller may have passed an empty callback, which still occupied
    // the key.
    if (callback) callback(R::ToInt(pieces[1]).value_or(0), pieces[2]);
}

void CoreManager::AuthCertifyCallBack(const std::string& info) {
    Log(Tag, "CoreManager AuthCertifyCallBack info = " + info);
    auto pieces = R::Split(info, '#', 3);
    pieces.resize(3);
    // The text argument is the whole answer and not its middle piece: "1#x#20" gives 1, "1#x#20"
    // and 20.
    if (auto callback = TakeAnswer(authCertifyCallBack))
        callback(R::ToInt(pieces[0]).value_or(0), info, R::ToInt(pieces[2]).value_or(0));
}

void CoreManager::DataCallBack(const std::string& info) {
    // Without a waiting callback the text is dropped.
    if (auto callback = TakeAnswer(dataCallFun)) callback(info);
}

}  // namespace Zeph
