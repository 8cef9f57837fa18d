#include "bridge/core/CoreManager.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "bridge/BridgeText.h"
#include "bridge/core/CoreAndroid.h"
#include "bridge/extend/NativeParam.h"
#include "bridge/extend/TimerTask.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zeph {

using R = BridgeText;

namespace {

void EnsureTimerHook() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::Engine::AddHook(engine::EnginePhase::Update, [] {
        auto* core = CoreManager::Existing();
        if (core && core->IsActiveAndEnabled()) core->TickTimer(engine::Time::deltaTime);
    });
}

template <class F>
F Take(F& slot) {
    F taken = std::move(slot);
    slot = nullptr;
    return taken;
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

// ---- Configuration

void CoreManager::InitGameConfig(int version, BoolCallback callback) {
    getGameConfigCallFun = std::move(callback);
    mInterface->InitGameConfig(version);
}

void CoreManager::SetOnNewConfigFectched(BoolCallback callback) { newConfigFetchedCallFun = std::move(callback); }

std::string CoreManager::GetConfigValue(const std::string& key) { return mInterface->GetConfigValue(key); }
std::string CoreManager::getConfigMirelValue(const std::string& key) { return mInterface->getConfigMirelValue(key); }
std::string CoreManager::getAssetsFileData(const std::string& fileName) {
    return mInterface->getAssetsFileData(fileName);
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    const std::string text = getAssetsFileData("GameConfig.xml");
    if (text.empty()) return "";
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) {
        engine::Log::Error("[CoreManager] GameConfig.xml cannot be parsed");
        return "";
    }
    pugi::xml_node root = doc.child("root");
    if (!root) {
        engine::Log::Error("[CoreManager] GameConfig.xml has no root element");
        return "";
    }
    const std::string channel = GetChannel();
    for (pugi::xml_node entry : root.children()) {
        if (entry.type() != pugi::node_element || channel != entry.name()) continue;
        for (pugi::xml_node item : entry.children())
            if (item.type() == pugi::node_element && key == item.name()) return item.text().get();
    }
    return "";
}

void CoreManager::setSceneName(const std::string& name) { mInterface->setSceneName(name); }
void CoreManager::setIsShowLog(bool show) { mInterface->setIsShowLog(show); }
void CoreManager::SetDebug(bool debug) { mInterface->SetDebug(debug); }

UpdateInfo CoreManager::GetUpdateInfo() {
    const std::string text = mInterface->getUpdateInfo();
    Log(Tag, "ApkUpdate coremanager info = " + text);
    UpdateInfo info = UpdateInfo::FromJson(text);
    Log(Tag, "ApkUpdate UpdateInfo info = " + info.server);
    return info;
}

void CoreManager::SetApkUpdateInfoCallBack(UpdateCallback callback) { apkUpdateCallback = std::move(callback); }

// ---- Redeem codes

bool CoreManager::CDKeyIsSupport() { return mInterface->CDKeyIsSupport(); }
bool CoreManager::isRedeemEnable() { return mInterface->isRedeemEnable(); }
void CoreManager::UseCDKey(const std::string& code, CDKeyCallback callback) {
    cdKeyCallFun = std::move(callback);
    mInterface->UseCDKey(code);
}
void CoreManager::GetCDKeyInfo(const std::string& code, CDKeyCallback callback) {
    cdKeyCallFun = std::move(callback);
    mInterface->GetCDKeyInfo(code);
}

// ---- Points orders

void CoreManager::GetIntegralData(OrderListCallback callback) {
    getMobliePointsCallFun = std::move(callback);
    mInterface->GetIntegralData();
}

void CoreManager::OpenIntegralActivity(TextCallback callback) {
    getIntegralCallFun = std::move(callback);
    mInterface->OpenIntegralActivity();
}

void CoreManager::ReportIntegralAll(ReportCallback callback) {
    if (!hasOrder) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : order.ordertList) list.push_back({{"orderId", item.orderId}, {"status", "2"}});
    const std::string text = engine::Json::Dump(list);
    Log(Tag, "Integral Report = " + text);
    getIntegralReportCallFun = std::move(callback);
    mInterface->ReportIntegral(text);
}

void CoreManager::getProductData(TextCallback callback) {
    dicFunc["3"].push_back(std::move(callback));
    mInterface->getProductData();
}
void CoreManager::getOrderData(TextCallback callback) {
    dicFunc["4"].push_back(std::move(callback));
    mInterface->getOrderData();
}
void CoreManager::getLostOrderData(TextCallback callback) {
    dicFunc["5"].push_back(std::move(callback));
    mInterface->getLostOrderData();
}
void CoreManager::updateOrderState(const std::string& json, TextCallback callback) {
    dicFunc["6"].push_back(std::move(callback));
    mInterface->updateOrderState(json);
}
void CoreManager::getProductDataV3(TextCallback callback) {
    dicFunc["3"].push_back(std::move(callback));
    mInterface->getProductDataV3();
}
void CoreManager::getOrderDataV3(TextCallback callback) {
    dicFunc["4"].push_back(std::move(callback));
    mInterface->getOrderDataV3();
}
void CoreManager::getLostOrderDataV3(TextCallback callback) {
    dicFunc["5"].push_back(std::move(callback));
    mInterface->getLostOrderDataV3();
}
void CoreManager::updateOrderStateV3(const std::string& json, TextCallback callback) {
    dicFunc["6"].push_back(std::move(callback));
    mInterface->updateOrderStateV3(json);
}
void CoreManager::openNewIntegralActivity(TextCallback callback) {
    getIntegralCallFun = std::move(callback);
    mInterface->openNewIntegralActivity();
}
void CoreManager::openNewIntegralActivityV3(TextCallback callback) {
    getIntegralCallFun = std::move(callback);
    mInterface->openNewIntegralActivityV3();
}
void CoreManager::SetIntegralOutOrderIdCallBack(TextCallback callback) {
    integralOutOrderIdCallFun = std::move(callback);
}

// ---- Surveys and questionnaires

void CoreManager::Enqueue(std::map<std::string, std::deque<ResultCallback>>& queues, const std::string& key,
                          ResultCallback callback) {
    queues[key].push_back(std::move(callback));
}

void CoreManager::openQuestionH5(const std::string& winId, ResultCallback callback) {
    Enqueue(dicQuestionFunc, "close", std::move(callback));
    mInterface->openQuestionH5(winId);
}
void CoreManager::getQuestionWinConfig(ResultCallback callback) {
    Enqueue(dicQuestionFunc, "queryPopList", std::move(callback));
    mInterface->getQuestionWinConfig();
}
void CoreManager::getVerForNet(ResultCallback callback) {
    Enqueue(dicQuestionFunc, "downComplete", std::move(callback));
    mInterface->getVerForNet();
}
void CoreManager::openSurveyH5(const std::string& winId, ResultCallback callback) {
    Enqueue(dicSurveyFunc, "close", std::move(callback));
    mInterface->openSurveyH5(winId);
}
void CoreManager::getSurveyWinConfig(ResultCallback callback) {
    Enqueue(dicSurveyFunc, "queryPopList", std::move(callback));
    mInterface->getSurveyWinConfig();
}
void CoreManager::getSurveyVerForNet(ResultCallback callback) {
    Enqueue(dicSurveyFunc, "downComplete", std::move(callback));
    mInterface->getSurveyVerForNet();
}
void CoreManager::OpenQuestionnaire(const std::string& url, BoolCallback callback) {
    _surveyCallback = std::move(callback);
    mInterface->OpenQuestionnaire(url);
}

namespace {

SurveyResState ToResState(std::int32_t value, const char* what) {
    if (value >= 0 && value <= 3) return static_cast<SurveyResState>(value);
    CoreManager::LogLine(CoreManager::Tag, std::string(what) + ": unknown state " + std::to_string(value));
    return SurveyResState::UnLoad;
}

}  // namespace

SurveyResState CoreManager::getQuestionResState() {
    return ToResState(mInterface->getQuestionResState(), "getQuestionResState");
}
SurveyResState CoreManager::getSurveyResState() {
    return ToResState(mInterface->getSurveyResState(), "getSurveyResState");
}

// ---- Words, nodes, device and location

void CoreManager::wordFilterUpdate() { mInterface->wordFilterUpdate(); }
std::string CoreManager::wordFilter(const std::string& text) { return mInterface->wordFilter(text); }
void CoreManager::setNodeInfo(const std::string& info) { mInterface->setNodeInfo(info); }
bool CoreManager::GrantedPermission(const std::string& permission) { return mInterface->GrantedPermission(permission); }
LocationInfo CoreManager::GetLocationInfo() { return LocationInfo::FromJson(mInterface->GetLocationInfo()); }
std::string CoreManager::GetCity() { return mInterface->GetCity(); }
std::string CoreManager::GetIp() { return mInterface->GetIp(); }
void CoreManager::OpenDB() { mInterface->OpenDB(); }
std::string CoreManager::GameHolidays() { return mInterface->GameHolidays(); }
std::string CoreManager::PullLaunchAppList() { return mInterface->PullLaunchAppList(); }
void CoreManager::ReportAbTestAction(const std::string& action) { mInterface->ReportAbTestAction(action); }

// ---- Account system

void CoreManager::ReportUserData(const std::string& openId, const std::string& json, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "update", std::move(callback));
    mInterface->ReportUserData(json);
}
void CoreManager::GetReportUserData(const std::string& openId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "getinfo", std::move(callback));
    mInterface->GetReportUserData();
}
void CoreManager::gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                                  const std::string& itemList, const std::string& wxName, const std::string& wxHead,
                                  ResultCallback callback) {
    Enqueue(reportUserDataCallback, "login", std::move(callback));
    mInterface->gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName,
                                wxHead);
}
void CoreManager::gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                                  const JavaMap& itemList, const std::string& wxName, const std::string& wxHead,
                                  ResultCallback callback) {
    Enqueue(reportUserDataCallback, "login", std::move(callback));
    mInterface->gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName,
                                wxHead);
}
void CoreManager::gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                                  const std::string& itemList, const std::string& wxName, const std::string& wxHead,
                                  bool /*force*/, ResultCallback callback) {
    gameSystemLogin(openId, lv, level, gold, accountType, itemList, wxName, wxHead, std::move(callback));
}
void CoreManager::gameSystemQuery(const std::string& loginId, ResultCallback callback) {
    gameSystemQuery(loginId, "", "", "", 0, 0, 0, AccountType::Travel, std::string(), "", "", "", std::move(callback));
}
void CoreManager::gameSystemQuery(const std::string& loginId, int lv, int level, int gold, AccountType accountType,
                                  const std::string& itemList, ResultCallback callback) {
    gameSystemQuery(loginId, "", "", "", lv, level, gold, accountType, itemList, "", "", "", std::move(callback));
}
void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, AccountType accountType,
                                  const JavaArg& itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "login", std::move(callback));
    mInterface->gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, static_cast<int>(accountType), itemList,
                                wxId, wxName, wxHead);
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   ResultCallback callback) {
    gameSystemReport(loginId, lv, level, gold, itemList, "", "", std::move(callback));
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "report", std::move(callback));
    mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const JavaMap& itemList,
                                   const std::string& goldLog, const std::string& toolLog, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "report", std::move(callback));
    mInterface->gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}
void CoreManager::gameSystemExchangeData(const std::string& loginId, const std::string& data, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "exchange", std::move(callback));
    mInterface->gameSystemExchangeData(loginId, data);
}
void CoreManager::gameSystemInviteShare(const std::string& loginId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "inviteShare", std::move(callback));
    mInterface->gameSystemInviteShare(loginId);
}
void CoreManager::gameSystemInviteAward(const std::string& loginId, const std::string& inviteId,
                                        ResultCallback callback) {
    Enqueue(reportUserDataCallback, "inviteAward", std::move(callback));
    mInterface->gameSystemInviteAward(loginId, inviteId);
}
void CoreManager::gameSystemGiftPanel(const std::string& loginId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "giftPanel", std::move(callback));
    mInterface->gameSystemGiftPanel(loginId);
}
void CoreManager::gameSystemGiftShare(const std::string& loginId, const std::string& giftId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "giftShare", std::move(callback));
    mInterface->gameSystemGiftShare(loginId, giftId);
}
void CoreManager::gameSystemGiftEnter(const std::string& loginId, const std::string& giftId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "giftEnter", std::move(callback));
    mInterface->gameSystemGiftEnter(loginId, giftId);
}
void CoreManager::gameSystemGiftAward(const std::string& loginId, const std::string& giftId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "giftAward", std::move(callback));
    mInterface->gameSystemGiftAward(loginId, giftId);
}
void CoreManager::gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                         const std::string& wxHead, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "updateWxInfo", std::move(callback));
    mInterface->gameSystemUpdateWxInfo(loginId, wxName, wxHead);
}
void CoreManager::gameSystemGetRankConfig(const std::string& loginId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "rankConfig", std::move(callback));
    mInterface->gameSystemGetRankConfig(loginId);
}
void CoreManager::gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                            ResultCallback callback) {
    Enqueue(reportUserDataCallback, "rankUpScore", std::move(callback));
    mInterface->gameSystemUpdateRankScore(loginId, rankId, score);
}
void CoreManager::gameSystemGetRankList(const std::string& loginId, const std::string& rankId,
                                        ResultCallback callback) {
    Enqueue(reportUserDataCallback, "rankList", std::move(callback));
    mInterface->gameSystemGetRankList(loginId, rankId);
}
void CoreManager::gameSystemLockLogin(const std::string& loginId, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "lock", std::move(callback));
    mInterface->gameSystemLockLogin(loginId);
}
void CoreManager::gameSystemShareAppMessage(const GameSystemShareInfo& info) {
    mInterface->gameSystemShareAppMessage(info.ToString());
}
void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, AccountType accountType, ResultCallback callback) {
    Enqueue(reportUserDataCallback, "bind", std::move(callback));
    mInterface->gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, static_cast<int>(accountType));
}
void CoreManager::setGameSystemUrl(const std::string& url, const std::string& version) {
    mInterface->setGameSystemUrl(url, version);
}
void CoreManager::gameSystemGetServerTime(ResultCallback callback) {
    Enqueue(reportUserDataCallback, "getTime", std::move(callback));
    mInterface->gameSystemGetServerTime();
}
void CoreManager::gameSystemFlushAesKey(ResultCallback callback) {
    Enqueue(reportUserDataCallback, "aes", std::move(callback));
    mInterface->gameSystemFlushAesKey();
}
void CoreManager::GetMailConfig(ResultCallback callback) {
    Enqueue(reportUserDataCallback, "mail", std::move(callback));
    mInterface->GetMailConfig();
}
void CoreManager::GetBlackConfig(ResultCallback callback) {
    Enqueue(reportUserDataCallback, "black", std::move(callback));
    mInterface->GetBlackConfig();
}
void CoreManager::GetLoginNoticeConfig(ResultCallback callback) {
    Enqueue(reportUserDataCallback, "loginNotice", std::move(callback));
    mInterface->GetLoginNoticeConfig();
}
void CoreManager::GetGameNoticeConfig(ResultCallback callback) {
    Enqueue(reportUserDataCallback, "gameNotice", std::move(callback));
    mInterface->GetGameNoticeConfig();
}
void CoreManager::GetAccountLevel(ResultCallback callback) {
    _accountLevelCallBack = std::move(callback);
    mInterface->GetAccountLevel();
}
void CoreManager::GetAccountInfo(AccountInfoCallback callback) {
    _accountInfoCallBack = std::move(callback);
    mInterface->GetAccountInfo();
}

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
    for (size_t i = 0; i < permissions.size(); ++i) joined += (i ? "#" : "") + permissions[i];
    Log(Tag, "CoreManager RequestPermission per = " + joined);
    requestPermissionCallBack = std::move(callback);
    mInterface->RequestPermission(joined);
}

void CoreManager::PushSubscribe(const std::string& pushId, const nlohmann::ordered_json& body,
                                const nlohmann::ordered_json& policy, PushCallback callback) {
    Log(Tag, "PushSubscribe pushId = " + pushId);
    if (_pushCallBack.count("subscribe")) {
        engine::Log::Error("PushSubscribe: a subscription is already waiting for its answer");
        return;
    }
    _pushCallBack["subscribe"] = std::move(callback);
    // The Java side takes each JSON as the text of a string literal without its quotes.
    auto literal = [](const nlohmann::ordered_json& j) {
        std::string quoted = engine::Json::Dump(nlohmann::json(engine::Json::Dump(j)));
        return quoted.substr(1, quoted.size() - 2);
    };
    const std::string bodyText = literal(body);
    const std::string policyText = literal(policy);
    Log(Tag, "PushSubscribe body = " + bodyText);
    Log(Tag, "PushSubscribe policy = " + policyText);
    mInterface->PushSubscribe(pushId, bodyText, policyText);
}

void CoreManager::PushCancel(const std::string& pushId, PushCallback callback) {
    if (_pushCallBack.count("cancel")) {
        engine::Log::Error("PushCancel: a cancellation is already waiting for its answer");
        return;
    }
    _pushCallBack["cancel"] = std::move(callback);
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

// ---- Screen and launch

SafeArea CoreManager::GetScreenSafeRect() { return SafeArea::FromJson(mInterface->GetScreenSafeRect()); }
bool CoreManager::SpecialScreenCheck() { return mInterface->SpecialScreenCheck(); }

std::map<std::string, std::string> CoreManager::GetLaunchOption() {
    std::string text = mInterface->GetLaunchOption();
    Log(Tag, "GetLaunchOption option 1: " + text);
    std::map<std::string, std::string> out;
    if (text.size() <= 4) return out;
    std::erase(text, '"');
    Log(Tag, "GetLaunchOption option 2: " + text);
    if (text.size() < 2) return out;
    for (const auto& piece : R::Split(text.substr(1, text.size() - 2), ',', 0)) {
        auto parts = R::Split(piece, ':', 0);
        out[parts[0]] = parts.size() > 1 ? parts[1] : "";
    }
    return out;
}

bool CoreManager::SafeAreaCheck(const engine::RectTransform* rect) {
    const Extend::NativeParam p = Extend::NativeParam::Convert(rect, Tag);
    const SafeArea area = GetScreenSafeRect();
    const float sx = p.ScaleX();
    const float sy = p.ScaleY();
    return area.left <= sx * p.x - sx * p.width / 2 && sx * p.x + sx * p.width / 2 <= area.right &&
           sy * p.y - sy * p.height / 2 >= area.top && sy * p.y + sy * p.height / 2 <= area.bottom;
}

engine::Canvas* CoreManager::FindRootCanvas(const engine::RectTransform* rect) {
    return rect ? rect->RootCanvas() : nullptr;
}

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

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    if (auto callback = Take(getGameConfigCallFun)) callback(result == "0");
}

void CoreManager::CDKeyCallBack(const std::string& param) {
    Log(Tag, "CoreManager CDKey param = " + param);
    if (!cdKeyCallFun) return;
    auto pieces = R::Split(param, '#', 3);
    pieces.resize(3);
    std::string code = pieces[1];
    Log(Tag, "CoreManager CDKey before code = " + code);
    static const std::map<std::string, std::string> mapped = {{"-1", "406"}, {"0", "408"}, {"1", "200"},
                                                              {"2", "407"},  {"3", "401"}, {"4", "404"}};
    if (auto m = mapped.find(code); m != mapped.end()) code = m->second;
    Log(Tag, "CoreManager CDKey after code = " + code);
    auto callback = Take(cdKeyCallFun);
    auto value = R::ToInt(code);
    if (!value) {
        Log(Tag, "CoreManager CDKey code is not a number: " + code);
        value = static_cast<int>(CDKeyState::ParamError);
    }
    callback(static_cast<CDKeyState>(*value), pieces[0], pieces[2]);
}

void CoreManager::GetIntegralDataCallBack(const std::string& result) {
    auto pieces = R::Split(result, '#', 2);
    pieces.resize(2);
    const std::string& info = pieces[1];
    Log(Tag, "Integral callType = " + pieces[0]);
    Log(Tag, "Integral info = " + info);
    auto type = R::ToInt(pieces[0]);
    if (!type) return;
    switch (*type) {
        case 2:
            if (!info.empty() && getIntegralReportCallFun) {
                auto j = R::ParseObject(info);
                std::optional<int> ret;
                std::string msg;
                if (j) {
                    R::Read(*j, "msg", msg);
                    auto it = j->find("ret");
                    if (it != j->end() && it->is_number_integer()) ret = it->get<int>();
                    if (it != j->end() && it->is_string()) ret = R::ToInt(it->get<std::string>());
                }
                if (ret) getIntegralReportCallFun(*ret, msg, order.ordertList);
            }
            getIntegralReportCallFun = nullptr;
            break;
        case 1:
            if (!info.empty() && getMobliePointsCallFun) {
                order = Order::FromJson(info);
                hasOrder = true;
                Take(getMobliePointsCallFun)(order.ordertList);
            }
            break;
        case 0:
            if (!info.empty() && getIntegralCallFun) Take(getIntegralCallFun)(info);
            break;
        default: {
            auto it = dicFunc.find(pieces[0]);
            if (it != dicFunc.end() && !it->second.empty()) {
                auto callback = std::move(it->second.front());
                it->second.pop_front();
                if (callback) callback(info);
            }
        }
    }
}

void CoreManager::IntegralOutOrderIdCallBack(const std::string& outOrderId) {
    if (!outOrderId.empty() && integralOutOrderIdCallFun) integralOutOrderIdCallFun(outOrderId);
}

void CoreManager::QuestionAnswer(std::map<std::string, std::deque<ResultCallback>>& queues, const std::string& result) {
    auto pieces = R::Split(result, '#', 2);
    pieces.resize(2);
    auto it = queues.find(pieces[0]);
    if (it == queues.end() || it->second.empty()) return;
    const bool success = pieces[0] == "close" ? pieces[1] != "0" : pieces[1].size() > 1;
    auto callback = std::move(it->second.front());
    it->second.pop_front();
    if (callback) callback(success, pieces[1]);
}

void CoreManager::GetQuestionDataCallBack(const std::string& result) {
    Log(Tag, "Question = " + result);
    QuestionAnswer(dicQuestionFunc, result);
}

void CoreManager::GetSurveyDataCallBack(const std::string& result) {
    Log(Tag, "Survey = " + result);
    QuestionAnswer(dicSurveyFunc, result);
}

void CoreManager::QuestionnaireCallBack(const std::string& info) {
    Log(Tag, "QuestionnaireCallBack info = " + info);
    if (auto callback = Take(_surveyCallback)) callback(info == "true");
}

void CoreManager::ReportUserDataCallBack(const std::string& info) {
    Log(Tag, "CoreManager GameParam ReportUserDataCallBack info = " + info);
    auto pieces = R::Split(info, '#', 3);
    pieces.resize(3);
    const std::string& json = pieces[2];
    if (!R::ParseObject(json)) Log(Tag, "CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    auto it = reportUserDataCallback.find(pieces[0]);
    if (it == reportUserDataCallback.end() || it->second.empty()) return;
    auto callback = std::move(it->second.front());
    it->second.pop_front();
    if (callback) callback(pieces[1] != "false", json);
}

void CoreManager::AccountLevelCallBack(const std::string& lev) {
    auto level = Take(_accountLevelCallBack);
    auto info = Take(_accountInfoCallBack);
    if (lev.empty()) {
        if (level) level(false, "-1");
        if (info) info(false, nullptr);
        return;
    }
    if (lev.find('{') != std::string::npos && lev.find('}') != std::string::npos) {
        auto j = nlohmann::json::parse(lev, nullptr, false);
        if (j.is_discarded()) {
            Log(Tag, "AccountLevelCallBack: the account information is not JSON");
            if (info) info(false, nullptr);
        } else if (info) {
            info(true, j);
        }
        return;
    }
    if (level) level(true, lev);
}

void CoreManager::RequestPermissionsCallBack(const std::string& param) {
    Log(Tag, "RequestPermissionsCallBack ret: " + param);
    if (R::IsBlank(param)) return;
    Permission permission = Permission::FromJson(param);
    if (auto callback = Take(requestPermissionCallBack)) callback(permission.status == 0, permission);
}

void CoreManager::PushCallBack(const std::string& info) {
    Log(Tag, "PushCallBack info = " + info);
    auto pieces = R::Split(info, '#', 3);
    pieces.resize(3);
    auto it = _pushCallBack.find(pieces[0]);
    if (it == _pushCallBack.end()) return;
    auto callback = std::move(it->second);
    _pushCallBack.erase(it);
    if (callback) callback(R::ToInt(pieces[1]).value_or(0), pieces[2]);
}

void CoreManager::AuthCertifyCallBack(const std::string& info) {
    Log(Tag, "CoreManager AuthCertifyCallBack info = " + info);
    auto pieces = R::Split(info, '#', 3);
    pieces.resize(3);
    if (auto callback = Take(authCertifyCallBack))
        callback(R::ToInt(pieces[0]).value_or(0), info, R::ToInt(pieces[2]).value_or(0));
}

void CoreManager::ApkUpdateCallBack(const std::string& info) {
    Log(Tag, "CoreManager ApkUpdateCallBack info = " + info);
    if (auto callback = Take(apkUpdateCallback)) callback(UpdateInfo::FromJson(info));
}

void CoreManager::GetSceneNameCallBack() {
    auto* scene = engine::SceneManager::ActiveScene();
    const std::string name = scene ? scene->Name() : "";
    setSceneName(name);
    Log(Tag, "scene name = " + name);
}

void CoreManager::DataCallBack(const std::string& info) {
    if (auto callback = Take(dataCallFun)) callback(info);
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
