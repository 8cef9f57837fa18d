#include "bridge/core/CoreManager.h"

#include "bridge/BridgeText.h"
#include "bridge/core/CoreAndroid.h"
#include "bridge/extend/TimerTask.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"

// The core manager's start, log, identity, pages, task timer and the routing of its answers; each
// service's requests and answers live in CoreManager<Service>.cpp.
namespace Zeph {

using R = BridgeText;

namespace {

void EnsureTimerHook() {
    static const engine::Subscription timerHook = engine::Engine::AddHook(engine::EnginePhase::Update, [] {
        auto* core = CoreManager::Existing();
        if (core && core->IsActiveAndEnabled()) core->TickTimer(engine::Time::deltaTime);
    });
}

}  // namespace

void CoreManager::init() {
    if (!mInterface) {
        mInterface = std::make_unique<CoreAndroid>();
        mInterface->init();
    }
    EnsureTimerHook();
}

void CoreManager::OnDestroy() { ManagerSingleton::OnDestroy(); }

// ---- Log

void CoreManager::Log(const std::string& tag, const std::string& message) {
    std::string masked = R::MaskSecrets(message);
    engine::Log::Info("[" + tag + "] " + masked);
    if (mInterface) mInterface->Log(tag, masked);
}

void CoreManager::LogLine(const std::string& tag, const std::string& message) {
    if (auto* core = Instance())
        core->Log(tag, message);
    else
        engine::Log::Info("[" + tag + "] " + R::MaskSecrets(message));
}
// ---- Identity

std::string CoreManager::GetAppName() { return mInterface->GetAppName(); }
std::string CoreManager::GetChannel() { return mInterface->GetChannel(); }
std::string CoreManager::GetPrjid() { return mInterface->GetPrjid(); }
std::string CoreManager::GetAppid() { return mInterface->GetAppid(); }
std::string CoreManager::GetLsn() { return mInterface->GetLsn(); }
std::string CoreManager::GetCLsn() { return mInterface->GetCLsn(); }
std::string CoreManager::GetUuid() { return mInterface->GetUuid(); }
std::string CoreManager::GetImsi() { return mInterface->GetImsi(); }
std::string CoreManager::GetImei() { return mInterface->GetImei(); }
std::string CoreManager::GetOaid() { return mInterface->GetOaid(); }
std::string CoreManager::GetAndroidId() { return mInterface->GetAndroidId(); }
std::string CoreManager::GetAppKey() {
    auto key = mInterface->GetAppKey();
    R::AddSecret(key);
    return key;
}
int CoreManager::GetNetState() { return mInterface->GetNetState(); }
std::string CoreManager::GetPackageName() { return mInterface->GetPackageName(); }
std::string CoreManager::GetVerName() { return mInterface->GetVerName(); }
bool CoreManager::GetAuditSwitch() { return mInterface->GetAuditSwitch(); }
std::string CoreManager::GetCustomSwitch(const std::string& key) { return mInterface->GetCustomSwitch(key); }
std::string CoreManager::GetRedPacketSwitch() { return GetCustomSwitch("redpacket"); }
bool CoreManager::GetIsHarmonyOs() { return mInterface->GetIsHarmonyOs(); }
std::string CoreManager::GetBuyChannel() { return mInterface->getBuyChannel(); }
std::string CoreManager::GetBuyUserId() { return mInterface->getBuyUserId(); }
std::string CoreManager::GetUlmid() { return mInterface->getUlmid(); }
std::string CoreManager::GetOpenGLVersion() { return mInterface->getOpenGLVersion(); }
std::string CoreManager::GetHostUrl(const std::string& kind, const std::string& path) {
    return mInterface->GetHostUrl(kind, path);
}
bool CoreManager::IsExistModule(const std::string& module) { return mInterface->IsExistModule(module); }
void CoreManager::SetGameName(const std::string& name) { mInterface->SetGameName(name); }
void CoreManager::SetLoginId(const std::string& accountId) { mInterface->SetLoginId(accountId); }
void CoreManager::CloseAccount() { mInterface->CloseAccount(); }
// ---- Pages

void CoreManager::OpenActivityPage() { mInterface->OpenActivityPage(); }
void CoreManager::OpenActivityNotice() { mInterface->OpenActivityNotice(); }
void CoreManager::OpenRank() { mInterface->OpenRank(); }
void CoreManager::OpenUserAgreement() { mInterface->OpenUserAgreement(); }
void CoreManager::OpenUserAgreementNoCompany() { mInterface->OpenUserAgreementNoCompany(); }
void CoreManager::OpenPrivacyPolicy() { mInterface->OpenPrivacyPolicy(); }
void CoreManager::OpenUserAgreementByWeb() { mInterface->OpenUserAgreementByWeb(); }
void CoreManager::OpenFeedback() { mInterface->OpenFeedback(); }
void CoreManager::OpenFeedback(const std::string& loginId, const std::string& title) {
    mInterface->OpenFeedback(loginId, title);
}
void CoreManager::OpenUrl(const std::string& url) { mInterface->OpenUrl(url); }
void CoreManager::OpenInnerUrl(const std::string& url) { mInterface->OpenInnerUrl(url); }
void CoreManager::OpenDialogWeb(const std::string& url) { mInterface->OpenDialogWeb(url); }
void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title) {
    mInterface->OpenActivityWeb(url, title);
}
void CoreManager::OpenMarketPlus() { mInterface->OpenMarketPlus(); }
void CoreManager::OpenClientCenter(const std::string& title, const std::string& loginId) {
    mInterface->OpenClientCenter(title, loginId);
}
void CoreManager::OpenNotificationSettings() { mInterface->OpenNotificationSettings(); }
void CoreManager::OpenRealNameAuth() { mInterface->OpenRealNameAuth(); }
void CoreManager::OpenWebGLGame(const std::string& url) { mInterface->OpenWebGLGame(url); }
void CoreManager::ShowYXDebugDialog() { mInterface->ShowYXDebugDialog(); }
void CoreManager::SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
    mInterface->SumbitRankData(userId, level, score, usedCoins, leftCoins);
}
bool CoreManager::openDeepLink(const std::string& url) { return mInterface->openDeepLink(url) == 1; }
bool CoreManager::openZfbDp() { return mInterface->openZfbDp() == 1; }
// ---- Answers

bool CoreManager::ReceiveMessage(std::string_view method, const std::string& text) {
    using Handler = void (CoreManager::*)(const std::string&);
    static const std::unordered_map<std::string_view, Handler> handlers = {
        {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
        {"CDKeyCallBack", &CoreManager::CDKeyCallBack},
        {"GetIntegralDataCallBack", &CoreManager::GetIntegralDataCallBack},
        {"IntegralOutOrderIdCallBack", &CoreManager::IntegralOutOrderIdCallBack},
        {"GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack},
        {"GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack},
        {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
        {"ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack},
        {"AccountLevelCallBack", &CoreManager::AccountLevelCallBack},
        {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
        {"PushCallBack", &CoreManager::PushCallBack},
        {"AuthCertifyCallBack", &CoreManager::AuthCertifyCallBack},
        {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
        {"DataCallBack", &CoreManager::DataCallBack},
    };
    if (method == "GetSceneNameCallBack") {
        GetSceneNameCallBack();
        return true;
    }
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    (this->*(it->second))(text);
    return true;
}

// ---- Task timer

void CoreManager::TickTimer(float scaledSeconds) {
    timer -= scaledSeconds;
    if (timer <= 0) {
        Extend::TimerTask::InitTimer();
        timer = 1;
    }
}

}  // namespace Zeph
