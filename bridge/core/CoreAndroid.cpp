#include "bridge/core/CoreAndroid.h"

#include "bridge/AndroidBridge.h"

namespace Zeph {

namespace {

AndroidBridge& Bridge() { return AndroidBridge::Instance(); }
void Call(const std::string& fn, const JavaArgs& args = {}) { Bridge().CallFun(fn, args); }
std::string Text(const std::string& fn, const JavaArgs& args = {}) { return Bridge().CallFun<std::string>(fn, args); }
bool Bool(const std::string& fn, const JavaArgs& args = {}) { return Bridge().CallFun<bool>(fn, args); }
std::int32_t Int(const std::string& fn, const JavaArgs& args = {}) { return Bridge().CallFun<std::int32_t>(fn, args); }

}  // namespace

// Redeem codes
void CoreAndroid::UseCDKey(const std::string& code) { Call("useCDKey", {code}); }
void CoreAndroid::GetCDKeyInfo(const std::string& code) { Call("getDhmInfo", {code}); }
bool CoreAndroid::CDKeyIsSupport() { return Bool("CDKeyIsSupport"); }
bool CoreAndroid::isRedeemEnable() { return Bool("redeemEnable"); }

// Pages
void CoreAndroid::OpenActivityPage() { Call("openActivityPage"); }
void CoreAndroid::OpenActivityNotice() { Call("openActivityNotice"); }
void CoreAndroid::OpenRank() { Call("openRank"); }
void CoreAndroid::OpenUserAgreement() { Call("openUserAgreement"); }
void CoreAndroid::OpenUserAgreementNoCompany() { Call("openUserAgreementNoCompany"); }
void CoreAndroid::OpenPrivacyPolicy() { Call("openPrivacyPolicy"); }
void CoreAndroid::OpenUserAgreementByWeb() { Call("openUserAgreementByWeb"); }
void CoreAndroid::OpenFeedback() { Call("openFeedback"); }
void CoreAndroid::OpenFeedback(const std::string& loginId, const std::string& title) {
    if (title.empty())
        Call("openFeedback", {loginId});
    else
        Call("openFeedback", {loginId, title});
}
void CoreAndroid::OpenUrl(const std::string& url) { Call("openUrl", {url}); }
void CoreAndroid::OpenInnerUrl(const std::string& url) { Call("openInnerUrl", {url}); }
void CoreAndroid::OpenDialogWeb(const std::string& url) { Call("openDialogWeb", {url}); }
void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) {
    Call("openActivityWeb", {url, title});
}
void CoreAndroid::OpenMarketPlus() { Call("openMarketPlus"); }
void CoreAndroid::OpenClientCenter(const std::string& title, const std::string& loginId) {
    Call("openClientCenter", {title, loginId, true});
}
void CoreAndroid::OpenNotificationSettings() { Call("openNotificationSettings"); }
void CoreAndroid::OpenRealNameAuth() { Call("openAuth"); }
void CoreAndroid::OpenWebGLGame(const std::string& url) { Call("OpenWebGLGame", {url}); }
void CoreAndroid::ShowYXDebugDialog() { Call("showYXDebugDialog"); }
void CoreAndroid::SumbitRankData(const std::string& userId, std::int32_t level, std::int32_t score,
                                 std::int32_t usedCoins, std::int32_t leftCoins) {
    Call("sumbitRankData", {userId, level, score, usedCoins, leftCoins});
}

// Identity
void CoreAndroid::SetGameName(const std::string& name) { Call("setGameName", {name}); }
std::string CoreAndroid::GetAppName() { return Text("getAppName"); }
std::string CoreAndroid::GetChannel() { return Text("getChannel"); }
std::string CoreAndroid::GetPrjid() { return Text("getPrjid"); }
std::string CoreAndroid::GetAppid() { return Text("getAppid"); }
std::string CoreAndroid::GetLsn() { return Text("getLsn"); }
std::string CoreAndroid::GetCLsn() { return Text("getCLsn"); }
std::string CoreAndroid::GetUuid() { return Text("getUuid"); }
std::string CoreAndroid::GetImsi() { return Text("getImsi"); }
std::string CoreAndroid::GetImei() { return Text("getImei"); }
std::string CoreAndroid::GetOaid() { return Text("getOaid"); }
std::string CoreAndroid::GetAndroidId() { return Text("getAndroidId"); }
std::string CoreAndroid::GetAppKey() { return Text("getAppKey"); }
std::int32_t CoreAndroid::GetNetState() { return Int("getNetState"); }
std::string CoreAndroid::GetPackageName() { return Text("getPkgName"); }
std::string CoreAndroid::GetVerName() { return Text("getVerName"); }
bool CoreAndroid::GetAuditSwitch() { return Bool("getAuditSwitch"); }
std::string CoreAndroid::GetCustomSwitch(const std::string& key) { return Text("getCustomSwitch", {key}); }
bool CoreAndroid::GetIsHarmonyOs() { return Int("getIsHarmonyOs") == 1; }
std::string CoreAndroid::getBuyChannel() { return Text("getBuyChannel"); }
std::string CoreAndroid::getBuyUserId() { return Text("getBuyUserId"); }
std::string CoreAndroid::getUlmid() { return Text("getUlmid"); }
std::string CoreAndroid::getOpenGLVersion() { return Text("getOpenGLVersion"); }
std::string CoreAndroid::GetHostUrl(const std::string& kind, const std::string& path) {
    return Text("getHostUrl", {kind, path});
}
bool CoreAndroid::IsExistModule(const std::string& module) { return Bool("isExistModule", {module}); }
void CoreAndroid::SetLoginId(const std::string& accountId) { Call("setAccountId", {accountId}); }
void CoreAndroid::CloseAccount() { Call("closeAccount"); }

// Configuration
void CoreAndroid::InitGameConfig(std::int32_t version) { Call("initGameConfig", {version}); }
std::string CoreAndroid::GetConfigValue(const std::string& key) { return Text("getConfigValue", {key}); }
std::string CoreAndroid::getConfigMirelValue(const std::string& key) { return Text("getConfigMirelValue", {key}); }
std::string CoreAndroid::getAssetsFileData(const std::string& fileName) {
    return Text("getAssetsFileData", {fileName});
}
std::string CoreAndroid::getUpdateInfo() { return Text("getUpdateInfo"); }
void CoreAndroid::setSceneName(const std::string& name) { Call("setSceneName", {name}); }
void CoreAndroid::setIsShowLog(bool show) { Call("setLogFlag", {show}); }
void CoreAndroid::SetDebug(bool debug) { Call("setDebug", {debug}); }

// Points orders
void CoreAndroid::GetIntegralData() { Call("getIntegralData"); }
void CoreAndroid::ReportIntegral(const std::string& json) { Call("reportIntegral", {json}); }
void CoreAndroid::OpenIntegralActivity() { Call("openIntegralActivity"); }
void CoreAndroid::getProductData() { Call("getProdouctData"); }
void CoreAndroid::getOrderData() { Call("getOrderData"); }
void CoreAndroid::getLostOrderData() { Call("getLostOrderData"); }
void CoreAndroid::updateOrderState(const std::string& json) { Call("updateOrderState", {json}); }
void CoreAndroid::getProductDataV3() { Call("getProdouctDataV3"); }
void CoreAndroid::getOrderDataV3() { Call("getOrderDataV3"); }
void CoreAndroid::getLostOrderDataV3() { Call("getLostOrderDataV3"); }
void CoreAndroid::updateOrderStateV3(const std::string& json) { Call("updateOrderStateV3", {json}); }
void CoreAndroid::openNewIntegralActivity() { Call("openNewIntegralActivity"); }
void CoreAndroid::openNewIntegralActivityV3() { Call("openNewIntegralActivityV3"); }

// Surveys and questionnaires
void CoreAndroid::openQuestionH5(const std::string& winId) { Call("openQuestionH5", {winId}); }
void CoreAndroid::getQuestionWinConfig() { Call("getQuestionWinConfig"); }
void CoreAndroid::getVerForNet() { Call("getVerForNet"); }
void CoreAndroid::openSurveyH5(const std::string& winId) { Call("openSurveyH5", {winId}); }
void CoreAndroid::getSurveyWinConfig() { Call("getSurveyWinConfig"); }
void CoreAndroid::getSurveyVerForNet() { Call("getSurveyVerForNet"); }
void CoreAndroid::OpenQuestionnaire(const std::string& url) { Call("openQuestionnaire", {url}); }
std::int32_t CoreAndroid::getQuestionResState() { return Int("getQuestionResState"); }
std::int32_t CoreAndroid::getSurveyResState() { return Int("getSurveyResState"); }

// Words, nodes, device and location
void CoreAndroid::wordFilterUpdate() { Call("wordFilterUpdate"); }
std::string CoreAndroid::wordFilter(const std::string& text) { return Text("wordFilter", {text}); }
void CoreAndroid::setNodeInfo(const std::string& info) { Call("setNodeInfo", {info}); }
bool CoreAndroid::GrantedPermission(const std::string& permission) { return Bool("grantedPermission", {permission}); }
std::string CoreAndroid::GetLocationInfo() { return Text("getLocationInfo"); }
std::string CoreAndroid::GetCity() { return Text("getCity"); }
std::string CoreAndroid::GetIp() { return Text("getIp"); }
void CoreAndroid::OpenDB() { Call("openDB"); }
std::string CoreAndroid::GameHolidays() { return Text("gameHolidays"); }
std::string CoreAndroid::PullLaunchAppList() { return Text("pullLaunchAppList"); }
void CoreAndroid::ReportAbTestAction(const std::string& action) { Call("reportAbTestAction", {action}); }

// Account system
void CoreAndroid::ReportUserData(const std::string& json) { Call("reportUserData", {json}); }
void CoreAndroid::GetReportUserData() { Call("getReportUserData"); }
void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName,
                                  std::int32_t lv, std::int32_t level, std::int32_t gold, std::int32_t accountType,
                                  const JavaArg& itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    Call("gameSystemLogin", {pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead});
}
void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, std::int32_t lv, std::int32_t level, std::int32_t gold,
                                  std::int32_t accountType, const JavaArg& itemList, const std::string& wxId,
                                  const std::string& wxName, const std::string& wxHead) {
    Call("gameSystemQuery",
         {loginId, pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead});
}
void CoreAndroid::gameSystemReport(const std::string& loginId, std::int32_t lv, std::int32_t level, std::int32_t gold,
                                   const JavaArg& itemList, const std::string& goldLog, const std::string& toolLog) {
    Call("gameSystemReport", {loginId, lv, level, gold, itemList, goldLog, toolLog});
}
void CoreAndroid::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, std::int32_t accountType) {
    Call("gameSystemBind", {loginId, accountId, verifyCode, accountHead, accountName, accountType});
}
void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version) {
    std::string withSlash = url;
    if (withSlash.empty() || withSlash.back() != '/') withSlash += '/';
    if (version > std::string("2"))  // ordinal: "10" is not greater than "2"
        Call("setGameSystemUrl", {withSlash, version});
    else
        Call("setGameSystemUrl", {withSlash});
}
void CoreAndroid::gameSystemGetServerTime() { Call("gameSystemServerTime"); }
void CoreAndroid::gameSystemFlushAesKey() { Call("gameSystemFlushAesKey"); }
void CoreAndroid::GetMailConfig() { Call("getMailConfig"); }
void CoreAndroid::GetBlackConfig() { Call("getBlackConfig"); }
void CoreAndroid::GetLoginNoticeConfig() { Call("getLoginNoticeConfig"); }
void CoreAndroid::GetGameNoticeConfig() { Call("getGameNoticeConfig"); }
void CoreAndroid::GetAccountLevel() { Call("getAccountLevel"); }
void CoreAndroid::GetAccountInfo() { Call("getAccountInfo"); }

// Authentication, permissions, push, notifications
std::int32_t CoreAndroid::GetAuthState() { return Int("authState"); }
void CoreAndroid::AuthCertify(const std::string& name, const std::string& cardId) {
    Call("certification", {name, cardId});
}
bool CoreAndroid::IdentityCardVerification(const std::string& name, const std::string& cardId) {
    return Bool("identityCardVerification", {name, cardId});
}
void CoreAndroid::SetAuthForceClose(bool close) { Call("setAuthForceClose", {close}); }
void CoreAndroid::RequestPermission(const std::string& joined) { Call("requestPermissions", {joined}); }
void CoreAndroid::PushSubscribe(const std::string& pushId, const std::string& body, const std::string& policy) {
    Call("pushSubscribe", {pushId, body, policy});
}
void CoreAndroid::PushCancel(const std::string& pushId) { Call("pushCancel", {pushId}); }
void CoreAndroid::NotifyNotification(std::int32_t id, const std::string& body, std::int64_t fireDate,
                                     std::int32_t unitInterval, const JavaMap* userinfo) {
    JavaArg map = userinfo ? JavaArg(*userinfo) : JavaArg(JavaNull{});
    Call("notifyNotification", {id, body, fireDate, unitInterval, map});
}
void CoreAndroid::CancleNotification(std::int32_t id) { Call("cancleNotification", {id}); }

// Screen, launch, links, log
std::string CoreAndroid::GetScreenSafeRect() { return Text("getScreenSafeRect"); }
bool CoreAndroid::SpecialScreenCheck() { return Bool("checkHasCutout"); }
std::string CoreAndroid::GetLaunchOption() { return Text("getLaunchOption"); }
std::int32_t CoreAndroid::openDeepLink(const std::string& url) { return Int("openDeepLink", {url}); }
std::int32_t CoreAndroid::openZfbDp() { return Int("openZfbDp"); }
void CoreAndroid::Log(const std::string& tag, const std::string& message) { Call("d", {tag, message}); }

}  // namespace Zeph
