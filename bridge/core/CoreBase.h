#pragma once
// The core service's platform interface. Every operation has a default that calls nothing and returns
// empty text, false or 0, except GetNetState (-1) and SpecialScreenCheck, GetAuditSwitch,
// isRedeemEnable, IsExistModule (true). CoreAndroid overrides what the Android SDK offers.
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/android/JavaSide.h"

namespace Zeph {

class CoreBase {
public:
    virtual ~CoreBase() = default;
    virtual void init() {}

    // Redeem codes
    virtual void UseCDKey(const std::string& code) {}
    virtual void GetCDKeyInfo(const std::string& code) {}
    virtual bool CDKeyIsSupport() { return false; }
    virtual bool isRedeemEnable() { return true; }

    // Pages
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenFeedback() {}
    virtual void OpenFeedback(const std::string& loginId, const std::string& title) {}
    virtual void OpenUrl(const std::string& url) {}
    virtual void OpenInnerUrl(const std::string& url) {}
    virtual void OpenDialogWeb(const std::string& url) {}
    virtual void OpenActivityWeb(const std::string& url, const std::string& title) {}
    virtual void OpenMarketPlus() {}
    virtual void OpenClientCenter(const std::string& title, const std::string& loginId) {}
    virtual void OpenNotificationSettings() {}
    virtual void OpenRealNameAuth() {}
    virtual void OpenWebGLGame(const std::string& url) {}
    virtual void ShowYXDebugDialog() {}
    virtual void SumbitRankData(const std::string& userId, std::int32_t level, std::int32_t score,
                                std::int32_t usedCoins, std::int32_t leftCoins) {}

    // Identity
    virtual void SetGameName(const std::string& name) {}
    virtual std::string GetAppName() { return {}; }
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetLsn() { return {}; }
    virtual std::string GetCLsn() { return {}; }
    virtual std::string GetUuid() { return {}; }
    virtual std::string GetImsi() { return {}; }
    virtual std::string GetImei() { return {}; }
    virtual std::string GetOaid() { return {}; }
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetAppKey() { return {}; }  // a secret: never log it
    virtual std::int32_t GetNetState() { return -1; }
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVerName() { return {}; }
    virtual bool GetAuditSwitch() { return true; }
    virtual std::string GetCustomSwitch(const std::string& key) { return {}; }
    virtual bool GetIsHarmonyOs() { return false; }
    virtual std::string getBuyChannel() { return {}; }
    virtual std::string getBuyUserId() { return {}; }
    virtual std::string getUlmid() { return {}; }
    virtual std::string getOpenGLVersion() { return {}; }
    virtual std::string GetHostUrl(const std::string& kind, const std::string& path) { return {}; }
    virtual bool IsExistModule(const std::string& module) { return true; }
    virtual void SetLoginId(const std::string& accountId) {}
    virtual void CloseAccount() {}

    // Configuration
    virtual void InitGameConfig(std::int32_t version) {}
    virtual std::string GetConfigValue(const std::string& key) { return {}; }
    virtual std::string getConfigMirelValue(const std::string& key) { return {}; }
    virtual std::string getAssetsFileData(const std::string& fileName) { return {}; }
    virtual std::string getUpdateInfo() { return {}; }
    virtual void setSceneName(const std::string& name) {}
    virtual void setIsShowLog(bool show) {}
    virtual void SetDebug(bool debug) {}

    // Points orders
    virtual void GetIntegralData() {}
    virtual void ReportIntegral(const std::string& json) {}
    virtual void OpenIntegralActivity() {}
    virtual void getProductData() {}
    virtual void getOrderData() {}
    virtual void getLostOrderData() {}
    virtual void updateOrderState(const std::string& json) {}
    virtual void getProductDataV3() {}
    virtual void getOrderDataV3() {}
    virtual void getLostOrderDataV3() {}
    virtual void updateOrderStateV3(const std::string& json) {}
    virtual void openNewIntegralActivity() {}
    virtual void openNewIntegralActivityV3() {}

    // Surveys and questionnaires
    virtual void openQuestionH5(const std::string& winId) {}
    virtual void getQuestionWinConfig() {}
    virtual void getVerForNet() {}
    virtual void openSurveyH5(const std::string& winId) {}
    virtual void getSurveyWinConfig() {}
    virtual void getSurveyVerForNet() {}
    virtual void OpenQuestionnaire(const std::string& url) {}
    virtual std::int32_t getQuestionResState() { return 0; }
    virtual std::int32_t getSurveyResState() { return 0; }

    // Words, nodes, device and location
    virtual void wordFilterUpdate() {}
    virtual std::string wordFilter(const std::string& text) { return {}; }
    virtual void setNodeInfo(const std::string& info) {}
    virtual bool GrantedPermission(const std::string& permission) { return false; }
    virtual std::string GetLocationInfo() { return {}; }
    virtual std::string GetCity() { return {}; }
    virtual std::string GetIp() { return {}; }
    virtual void OpenDB() {}
    virtual std::string GameHolidays() { return {}; }
    virtual std::string PullLaunchAppList() { return {}; }
    virtual void ReportAbTestAction(const std::string& action) {}
    virtual void Fastmark() {}
    virtual void JumpComment() {}

    // Account system
    virtual void ReportUserData(const std::string& json) {}
    virtual void GetReportUserData() {}
    virtual void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName,
                                 std::int32_t lv, std::int32_t level, std::int32_t gold, std::int32_t accountType,
                                 const JavaArg& itemList, const std::string& wxId, const std::string& wxName,
                                 const std::string& wxHead) {}
    virtual void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                 const std::string& userName, std::int32_t lv, std::int32_t level, std::int32_t gold,
                                 std::int32_t accountType, const JavaArg& itemList, const std::string& wxId,
                                 const std::string& wxName, const std::string& wxHead) {}
    virtual void gameSystemReport(const std::string& loginId, std::int32_t lv, std::int32_t level, std::int32_t gold,
                                  const JavaArg& itemList, const std::string& goldLog, const std::string& toolLog) {}
    virtual void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                                const std::string& accountHead, const std::string& accountName,
                                std::int32_t accountType) {}
    virtual void setGameSystemUrl(const std::string& url, const std::string& version) {}
    virtual void gameSystemGetServerTime() {}
    virtual void gameSystemFlushAesKey() {}
    virtual void GetMailConfig() {}
    virtual void GetBlackConfig() {}
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}
    virtual void GetAccountLevel() {}
    virtual void GetAccountInfo() {}
    // Account calls the Android SDK does not offer: they call nothing, so their answers never come here.
    virtual void gameSystemExchangeData(const std::string& loginId, const std::string& data) {}
    virtual void gameSystemInviteShare(const std::string& loginId) {}
    virtual void gameSystemInviteAward(const std::string& loginId, const std::string& inviteId) {}
    virtual void gameSystemGiftPanel(const std::string& loginId) {}
    virtual void gameSystemGiftShare(const std::string& loginId, const std::string& giftId) {}
    virtual void gameSystemGiftEnter(const std::string& loginId, const std::string& giftId) {}
    virtual void gameSystemGiftAward(const std::string& loginId, const std::string& giftId) {}
    virtual void gameSystemShareAppMessage(const std::string& shareInfoJson) {}
    virtual void gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName,
                                        const std::string& wxHead) {}
    virtual void gameSystemGetRankConfig(const std::string& loginId) {}
    virtual void gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, std::int32_t score) {}
    virtual void gameSystemGetRankList(const std::string& loginId, const std::string& rankId) {}
    virtual void gameSystemLockLogin(const std::string& loginId) {}

    // Authentication, permissions, push, notifications
    virtual std::int32_t GetAuthState() { return 0; }
    virtual void AuthCertify(const std::string& name, const std::string& cardId) {}
    virtual bool IdentityCardVerification(const std::string& name, const std::string& cardId) { return false; }
    virtual void SetAuthForceClose(bool close) {}
    virtual void closeAutoAlertUserAuth() {}
    virtual void realNameAuthStart() {}
    virtual void RequestPermission(const std::string& joined) {}
    virtual void PushSubscribe(const std::string& pushId, const std::string& body, const std::string& policy) {}
    virtual void PushCancel(const std::string& pushId) {}
    virtual void NotifyNotification(std::int32_t id, const std::string& body, std::int64_t fireDate,
                                    std::int32_t unitInterval, const JavaMap* userinfo) {}
    virtual void CancleNotification(std::int32_t id) {}
    virtual void CancleNotificationAll() {}
    virtual void GetServerTime() {}
    virtual void SetServeTimeUrl(const std::string& url) {}
    virtual void InitMockConfig(const std::string& json) {}

    // Screen, launch, links, log
    virtual std::string GetScreenSafeRect() { return {}; }
    virtual bool SpecialScreenCheck() { return true; }
    virtual std::string GetLaunchOption() { return {}; }
    virtual std::int32_t openDeepLink(const std::string& url) { return 0; }
    virtual std::int32_t openZfbDp() { return 0; }
    virtual void Log(const std::string& tag, const std::string& message) {}
};

}  // namespace Zeph
