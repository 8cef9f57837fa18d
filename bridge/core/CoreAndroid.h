#pragma once
// The core service on Android: one Java call per operation through AndroidBridge, under the
// operation's name with its first letter lower-cased unless noted in the source.
#include "bridge/core/CoreBase.h"

namespace Zeph {

class CoreAndroid final : public CoreBase {
public:
    void UseCDKey(const std::string& code) override;
    void GetCDKeyInfo(const std::string& code) override;
    bool CDKeyIsSupport() override;
    bool isRedeemEnable() override;
    void OpenActivityPage() override;
    void OpenActivityNotice() override;
    void OpenRank() override;
    void OpenUserAgreement() override;
    void OpenUserAgreementNoCompany() override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenFeedback() override;
    void OpenFeedback(const std::string& loginId, const std::string& title) override;
    void OpenUrl(const std::string& url) override;
    void OpenInnerUrl(const std::string& url) override;
    void OpenDialogWeb(const std::string& url) override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    void OpenMarketPlus() override;
    void OpenClientCenter(const std::string& title, const std::string& loginId) override;
    void OpenNotificationSettings() override;
    void OpenRealNameAuth() override;
    void OpenWebGLGame(const std::string& url) override;
    void ShowYXDebugDialog() override;
    void SumbitRankData(const std::string& userId, std::int32_t level, std::int32_t score, std::int32_t usedCoins,
                        std::int32_t leftCoins) override;
    void SetGameName(const std::string& name) override;
    std::string GetAppName() override;
    std::string GetChannel() override;
    std::string GetPrjid() override;
    std::string GetAppid() override;
    std::string GetLsn() override;
    std::string GetCLsn() override;
    std::string GetUuid() override;
    std::string GetImsi() override;
    std::string GetImei() override;
    std::string GetOaid() override;
    std::string GetAndroidId() override;
    std::string GetAppKey() override;
    std::int32_t GetNetState() override;
    std::string GetPackageName() override;
    std::string GetVerName() override;
    bool GetAuditSwitch() override;
    std::string GetCustomSwitch(const std::string& key) override;
    bool GetIsHarmonyOs() override;
    std::string getBuyChannel() override;
    std::string getBuyUserId() override;
    std::string getUlmid() override;
    std::string getOpenGLVersion() override;
    std::string GetHostUrl(const std::string& kind, const std::string& path) override;
    bool IsExistModule(const std::string& module) override;
    void SetLoginId(const std::string& accountId) override;
    void CloseAccount() override;
    void InitGameConfig(std::int32_t version) override;
    std::string GetConfigValue(const std::string& key) override;
    std::string getConfigMirelValue(const std::string& key) override;
    std::string getAssetsFileData(const std::string& fileName) override;
    std::string getUpdateInfo() override;
    void setSceneName(const std::string& name) override;
    void setIsShowLog(bool show) override;
    void SetDebug(bool debug) override;
    void GetIntegralData() override;
    void ReportIntegral(const std::string& json) override;
    void OpenIntegralActivity() override;
    void getProductData() override;
    void getOrderData() override;
    void getLostOrderData() override;
    void updateOrderState(const std::string& json) override;
    void getProductDataV3() override;
    void getOrderDataV3() override;
    void getLostOrderDataV3() override;
    void updateOrderStateV3(const std::string& json) override;
    void openNewIntegralActivity() override;
    void openNewIntegralActivityV3() override;
    void openQuestionH5(const std::string& winId) override;
    void getQuestionWinConfig() override;
    void getVerForNet() override;
    void openSurveyH5(const std::string& winId) override;
    void getSurveyWinConfig() override;
    void getSurveyVerForNet() override;
    void OpenQuestionnaire(const std::string& url) override;
    std::int32_t getQuestionResState() override;
    std::int32_t getSurveyResState() override;
    void wordFilterUpdate() override;
    std::string wordFilter(const std::string& text) override;
    void setNodeInfo(const std::string& info) override;
    bool GrantedPermission(const std::string& permission) override;
    std::string GetLocationInfo() override;
    std::string GetCity() override;
    std::string GetIp() override;
    void OpenDB() override;
    std::string GameHolidays() override;
    std::string PullLaunchAppList() override;
    void ReportAbTestAction(const std::string& action) override;
    void ReportUserData(const std::string& json) override;
    void GetReportUserData() override;
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, std::int32_t lv,
                         std::int32_t level, std::int32_t gold, std::int32_t accountType, const JavaArg& itemList,
                         const std::string& wxId, const std::string& wxName, const std::string& wxHead) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, std::int32_t lv, std::int32_t level, std::int32_t gold,
                         std::int32_t accountType, const JavaArg& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override;
    void gameSystemReport(const std::string& loginId, std::int32_t lv, std::int32_t level, std::int32_t gold,
                          const JavaArg& itemList, const std::string& goldLog, const std::string& toolLog) override;
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName,
                        std::int32_t accountType) override;
    void setGameSystemUrl(const std::string& url, const std::string& version) override;
    void gameSystemGetServerTime() override;
    void gameSystemFlushAesKey() override;
    void GetMailConfig() override;
    void GetBlackConfig() override;
    void GetLoginNoticeConfig() override;
    void GetGameNoticeConfig() override;
    void GetAccountLevel() override;
    void GetAccountInfo() override;
    std::int32_t GetAuthState() override;
    void AuthCertify(const std::string& name, const std::string& cardId) override;
    bool IdentityCardVerification(const std::string& name, const std::string& cardId) override;
    void SetAuthForceClose(bool close) override;
    void RequestPermission(const std::string& joined) override;
    void PushSubscribe(const std::string& pushId, const std::string& body, const std::string& policy) override;
    void PushCancel(const std::string& pushId) override;
    void NotifyNotification(std::int32_t id, const std::string& body, std::int64_t fireDate, std::int32_t unitInterval,
                            const JavaMap* userinfo) override;
    void CancleNotification(std::int32_t id) override;
    std::string GetScreenSafeRect() override;
    bool SpecialScreenCheck() override;
    std::string GetLaunchOption() override;
    std::int32_t openDeepLink(const std::string& url) override;
    std::int32_t openZfbDp() override;
    void Log(const std::string& tag, const std::string& message) override;
};

}  // namespace Zeph
