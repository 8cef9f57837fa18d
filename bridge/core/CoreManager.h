/*
 * Declares the single object through which game code asks the platform for something and gets its
 * answer. Calls with a return value answer directly. Requests that take a callback keep it in a
 * field of the class and hand the request on, and the answer comes in later as a method name and a
 * text. The handler for that name takes the text apart and runs the kept callback. The storage
 * decides how many callers may wait: a plain field holds one callback, while an AnswerQueues field
 * keeps them apart by key.
 */
#pragma once
// The bridge's general service (object "CoreManager"): identity and channel, remote and packaged
// configuration, pages, redeem codes, surveys, points orders, the account system, permissions, push,
// update information and the bridge's log. It exists from start-up: its countdown ticks the task
// list (TimerTask) once per second of scaled game time. Answers arrive as messages (BridgeMessages).
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bridge/core/CoreAnswers.h"
#include "bridge/core/CoreBase.h"
#include "bridge/core/CoreRecords.h"
#include "bridge/core/PushRecords.h"
#include "bridge/extend/ManagerSingleton.h"

namespace engine {
// Pointers to these two types are all that the declarations below need, so forward declarations do
// and the engine's headers stay out of this one.
class Canvas;
class RectTransform;
}  // namespace engine

namespace Zeph {

// Callers pass their callbacks by value and the manager owns them until the answer comes. Whatever
// a callback captures must therefore still exist at that later moment, which can be long after the
// caller has returned, or may not come if the Java side stays silent.
class CoreManager final : public Extend::ManagerSingleton<CoreManager, CoreBase> {
public:
    static constexpr const char* ClassName = "CoreManager";
    // The tag that the manager's own answer handlers pass to Log, so their lines can be filtered
    // together.
    static constexpr const char* Tag = "CoreManager";

    using BoolCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(std::string)>;
    using ResultCallback = std::function<void(bool, std::string)>;  // success, information / JSON
    using CDKeyCallback = std::function<void(CDKeyState, std::string, std::string)>;
    using PermissionCallback = std::function<void(bool, Permission)>;
    using PushCallback = std::function<void(int, std::string)>;
    using AuthCertifyCallback = std::function<void(int, std::string, int)>;
    using UpdateCallback = std::function<void(UpdateInfo)>;
    using AccountInfoCallback = std::function<void(bool, nlohmann::json)>;
    using OrderListCallback = std::function<void(std::vector<OrdertListItem>)>;
    using ReportCallback = std::function<void(int, std::string, std::vector<OrdertListItem>)>;

    void init() override;  // creates CoreAndroid once

    // Log: the Java side gets "d"(tag, message); secrets are masked first.
    void Log(const std::string& tag, const std::string& message);
    // Static, so a line can be logged without a manager instance at hand.
    static void LogLine(const std::string& tag, const std::string& message);  // through the manager when it exists

    // Identity
    std::string GetAppName();
    std::string GetChannel();
    std::string GetPrjid();
    std::string GetAppid();
    std::string GetLsn();
    std::string GetCLsn();
    std::string GetUuid();
    std::string GetImsi();
    std::string GetImei();
    std::string GetOaid();
    std::string GetAndroidId();
    std::string GetAppKey();  // a secret: never log it
    int GetNetState();
    std::string GetPackageName();
    std::string GetVerName();
    bool GetAuditSwitch();
    std::string GetCustomSwitch(const std::string& key);
    std::string GetRedPacketSwitch();  // GetCustomSwitch("redpacket")
    bool GetIsHarmonyOs();
    std::string GetBuyChannel();
    std::string GetBuyUserId();
    std::string GetUlmid();
    std::string GetOpenGLVersion();
    std::string GetHostUrl(const std::string& kind, const std::string& path);
    bool IsExistModule(const std::string& module);
    void SetGameName(const std::string& name);
    void SetLoginId(const std::string& accountId);
    void CloseAccount();

    // Pages
    void OpenActivityPage();
    void OpenActivityNotice();
    void OpenRank();
    void OpenUserAgreement();
    void OpenUserAgreementNoCompany();
    void OpenPrivacyPolicy();
    void OpenUserAgreementByWeb();
    void OpenFeedback();
    void OpenFeedback(const std::string& loginId, const std::string& title);
    void OpenUrl(const std::string& url);
    void OpenInnerUrl(const std::string& url);
    void OpenDialogWeb(const std::string& url);
    void OpenActivityWeb(const std::string& url, const std::string& title);
    void OpenMarketPlus();
    void OpenClientCenter(const std::string& title, const std::string& loginId);
    void OpenNotificationSettings();
    void OpenRealNameAuth();
    void OpenWebGLGame(const std::string& url);
    void ShowYXDebugDialog();
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins);
    bool openDeepLink(const std::string& url);  // true when the Java side answers 1
    bool openZfbDp();

    // Configuration
    void InitGameConfig(int version, BoolCallback callback);  // answered by GetGameConfigCallBack ("0" = success)
    void SetOnNewConfigFectched(BoolCallback callback);       // only stores it
    std::string GetConfigValue(const std::string& key);
    // A second name for the same lookup. It has no logic of its own, so a change to GetConfigValue
    // reaches the callers of both.
    std::string GetGameConfigValue(const std::string& key) { return GetConfigValue(key); }
    std::string getConfigMirelValue(const std::string& key);
    std::string getAssetsFileData(const std::string& fileName);
    std::string getGameConfigXmlByKey(const std::string& key);  // from the packaged "GameConfig.xml"; "" if absent
    void setSceneName(const std::string& name);
    void setIsShowLog(bool show);
    void SetDebug(bool debug);
    // Returns the record directly, whereas the callback form below gets the same kind of record
    // from the ApkUpdateCallBack message.
    UpdateInfo GetUpdateInfo();
    void SetApkUpdateInfoCallBack(UpdateCallback callback);

    // Redeem codes (one shared slot)
    bool CDKeyIsSupport();
    bool isRedeemEnable();
    // Using a code and asking about one both wait in cdKeyCallFun. Start one of them only after
    // the other has been answered, since one field cannot tell two waiting callers apart.
    void UseCDKey(const std::string& code, CDKeyCallback callback);
    void GetCDKeyInfo(const std::string& code, CDKeyCallback callback);

    // Points orders
    void GetIntegralData(OrderListCallback callback);
    void OpenIntegralActivity(TextCallback callback);
    void ReportIntegralAll(ReportCallback callback);
    // The product and order queries wait in orderAnswers under a CallBackType key, so a product
    // query and an order query can be under way together without taking each other's answer.
    void getProductData(TextCallback callback);
    void getOrderData(TextCallback callback);
    void getLostOrderData(TextCallback callback);
    void updateOrderState(const std::string& json, TextCallback callback);
    void getProductDataV3(TextCallback callback);  // the V3 forms share the keys of the plain ones
    void getOrderDataV3(TextCallback callback);
    void getLostOrderDataV3(TextCallback callback);
    void updateOrderStateV3(const std::string& json, TextCallback callback);
    void openNewIntegralActivity(TextCallback callback);  // both fill the slot of OpenIntegralActivity
    void openNewIntegralActivityV3(TextCallback callback);
    void SetIntegralOutOrderIdCallBack(TextCallback callback);

    // Surveys and questionnaires (keyed queues)
    void openQuestionH5(const std::string& winId, ResultCallback callback);
    void getQuestionWinConfig(ResultCallback callback);
    void getVerForNet(ResultCallback callback);
    void openSurveyH5(const std::string& winId, ResultCallback callback);
    void getSurveyWinConfig(ResultCallback callback);
    void getSurveyVerForNet(ResultCallback callback);
    void OpenQuestionnaire(const std::string& url, BoolCallback callback);
    SurveyResState getQuestionResState();  // an unknown number gives UnLoad
    SurveyResState getSurveyResState();

    // Words, nodes, device and location
    void wordFilterUpdate();
    std::string wordFilter(const std::string& text);  // the text with forbidden words masked by the SDK
    void setNodeInfo(const std::string& info);
    bool GrantedPermission(const std::string& permission);
    LocationInfo GetLocationInfo();  // the default record when the SDK has none
    std::string GetCity();
    std::string GetIp();
    void OpenDB();
    std::string GameHolidays();
    std::string PullLaunchAppList();
    void ReportAbTestAction(const std::string& action);
    void Fastmark();     // no Android function
    void JumpComment();  // no Android function

    // Account system (keyed queue by action)
    void ReportUserData(const std::string& openId, const std::string& json, ResultCallback callback);
    void GetReportUserData(const std::string& openId, ResultCallback callback);
    // The integers lv, level and gold stand side by side, so the compiler does not notice when a
    // caller swaps them. The same holds for the neighbouring texts wxName and wxHead.
    void gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                         const std::string& itemList, const std::string& wxName, const std::string& wxHead,
                         ResultCallback callback);
    // Differs from the form above in the item list alone, which goes on as a map and not as text.
    // Both wait under the same Login key.
    void gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                         const JavaMap& itemList, const std::string& wxName, const std::string& wxHead,
                         ResultCallback callback);
    // The extra bool stands before the callback. Leaving it out still compiles and selects the
    // shorter form, with the same request as result.
    void gameSystemLogin(const std::string& openId, int lv, int level, int gold, AccountType accountType,
                         const std::string& itemList, const std::string& wxName, const std::string& wxHead, bool force,
                         ResultCallback callback);  // force stays on this side
    // The shortest query: apart from loginId it sends empty texts, zeros and AccountType::Travel.
    void gameSystemQuery(const std::string& loginId, ResultCallback callback);
    void gameSystemQuery(const std::string& loginId, int lv, int level, int gold, AccountType accountType,
                         const std::string& itemList, ResultCallback callback);
    // The two shorter queries end here, so a change to how a query is queued or sent is made in
    // this form once. Its callback waits under the Login key, together with those of
    // gameSystemLogin.
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, AccountType accountType,
                         const JavaArg& itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead, ResultCallback callback);
    // Sends the same request as the next form, with both logs empty.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          ResultCallback callback);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog, ResultCallback callback);
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, AccountType accountType,
                        ResultCallback callback);
    void setGameSystemUrl(const std::string& url, const std::string& version);
    void gameSystemGetServerTime(ResultCallback callback);
    void gameSystemFlushAesKey(ResultCallback callback);
    void GetMailConfig(ResultCallback callback);
    void GetBlackConfig(ResultCallback callback);
    void GetLoginNoticeConfig(ResultCallback callback);
    void GetGameNoticeConfig(ResultCallback callback);
    // The form for an item list held as a map. It does not pass through the text form, so a change
    // to reporting has to be made in both.
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const JavaMap& itemList,
                          const std::string& goldLog, const std::string& toolLog, ResultCallback callback);
    // Waits in a field of its own and not in accountAnswers. A second call before the answer
    // replaces the first callback, which is then not run.
    void GetAccountLevel(ResultCallback callback);
    // Waits in one field like GetAccountLevel and is answered by the same handler. The callback
    // receives parsed JSON, or a null value together with false when the answer is empty or
    // unreadable.
    void GetAccountInfo(AccountInfoCallback callback);
    // Queued under their keys; no Android function exists for them, so only the Java side of another
    // platform could answer ("exchange" ... "lock").
    void gameSystemExchangeData(const std::string& loginId, const std::string& data, ResultCallback callback);
    void gameSystemInviteShare(const std::string& loginId, ResultCallback callback);
    void gameSystemInviteAward(const std::string& loginId, const std::string& inviteId, ResultCallback callback);
    void gameSystemGiftPanel(const std::string& loginId, ResultCallback callback);
    void gameSystemGiftShare(const std::string& loginId, const std::string& giftId, ResultCallback callback);
    void gameSystemGiftEnter(const std::string& loginId, const std::string& giftId, ResultCallback callback);
    void gameSystemGiftAward(const std::string& loginId, const std::string& giftId, ResultCallback callback);
    void gameSystemUpdateWxInfo(const std::string& loginId, const std::string& wxName, const std::string& wxHead,
                                ResultCallback callback);
    void gameSystemGetRankConfig(const std::string& loginId, ResultCallback callback);
    void gameSystemUpdateRankScore(const std::string& loginId, const std::string& rankId, int score,
                                   ResultCallback callback);
    void gameSystemGetRankList(const std::string& loginId, const std::string& rankId, ResultCallback callback);
    void gameSystemLockLogin(const std::string& loginId, ResultCallback callback);
    // Takes no callback, so the caller learns nothing about the outcome.
    void gameSystemShareAppMessage(const GameSystemShareInfo& info);  // no Android function

    // Authentication, permissions, push, notifications
    int GetAuthState();
    // A second name for GetAuthState, with the same result.
    int GetAuthSwith() { return GetAuthState(); }
    // The callback receives the first number of the answer, then the whole answer text, then the
    // third number. A number that is missing or unreadable arrives as 0.
    void AuthCertify(const std::string& name, const std::string& cardId, AuthCertifyCallback callback);
    // Gives its verdict as the return value and leaves the waiting callback of AuthCertify alone.
    bool IdentityCardVerification(const std::string& name, const std::string& cardId);
    void SetAuthForceClose(bool close);
    void CloseAutoAlertUserAuth();  // no Android function
    void RealNameAuthStart();       // no Android function
    // The names are joined with '#' into one text, so a permission name must not contain that sign
    // itself. One request can wait at a time; a later one replaces its callback.
    void RequestPermission(const std::vector<std::string>& permissions, PermissionCallback callback);
    // One subscription can wait at a time. A further call before the answer logs an error and
    // sends nothing, and its callback is not run. ordered_json keeps the keys in the order in
    // which they were added, where nlohmann::json would sort them.
    void PushSubscribe(const std::string& pushId, const nlohmann::ordered_json& body,
                       const nlohmann::ordered_json& policy, PushCallback callback);
    // Has an entry of its own, so a cancellation may be sent while a subscription still waits. A
    // second cancellation is refused in the same way as a second subscription.
    void PushCancel(const std::string& pushId, PushCallback callback);
    // The pointer userinfo is handed on as it is, null included, without a check on this side.
    void NotifyNotification(int id, const std::string& body, std::int64_t fireDate, int unitInterval,
                            const JavaMap* userinfo);
    void CancleNotification(int id);
    void CancleNotificationAll();                  // no Android function
    void GetServerTime(TextCallback callback);     // no Java call on Android; answered by DataCallBack
    void SetServeTimeUrl(const std::string& url);  // no Android function
    void InitMockConfig(const std::string& json);  // no Android function

    // Screen and launch
    SafeArea GetScreenSafeRect();
    bool SpecialScreenCheck();
    std::map<std::string, std::string> GetLaunchOption();
    // Whether the rectangle (pivot taken as its centre) lies inside the screen's safe area.
    bool SafeAreaCheck(const engine::RectTransform* rect);
    static engine::Canvas* FindRootCanvas(const engine::RectTransform* rect);  // null outside any canvas

    // Answers from the Java side
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
    void GetGameConfigCallBack(const std::string& result);
    void CDKeyCallBack(const std::string& param);
    void GetIntegralDataCallBack(const std::string& result);
    void IntegralOutOrderIdCallBack(const std::string& outOrderId);
    void GetQuestionDataCallBack(const std::string& result);
    void GetSurveyDataCallBack(const std::string& result);
    void QuestionnaireCallBack(const std::string& info);
    // Reads "key#flag#json" and runs the callback waiting under that key. Calling it by hand uses
    // up a waiting callback just as a real answer does.
    void ReportUserDataCallBack(const std::string& info);
    // Serves GetAccountLevel and GetAccountInfo alike: a text with braces is taken as the account
    // information, other text as the level.
    void AccountLevelCallBack(const std::string& lev);
    // A blank text is logged and otherwise ignored, so the waiting callback stays in place for a
    // later answer.
    void RequestPermissionsCallBack(const std::string& param);
    // Reads "key#number#text". An answer whose key has nothing waiting is dropped after logging.
    void PushCallBack(const std::string& info);
    void AuthCertifyCallBack(const std::string& info);
    void ApkUpdateCallBack(const std::string& info);
    void GetSceneNameCallBack();
    // Answers GetServerTime and passes the text on unparsed.
    void DataCallBack(const std::string& info);

    // Task timer
    void TickTimer(float scaledSeconds);  // the per-frame countdown; runs TimerTask::InitTimer at 0 or less
    // Reads the countdown without changing it.
    float TimerCountdown() const { return timer; }

protected:
    void OnDestroy() override;

private:
    // The queues come in as a parameter because questionAnswers and surveyAnswers have the same
    // type, which lets one parser serve both families.
    void QuestionAnswer(AnswerQueues<SurveyAnswer, ResultCallback>& queues, const std::string& result);

    // Counts in scaled seconds and starts at 1. With frames of 0.25 scaled seconds it reaches 0 on
    // the fourth frame, which is when the task list is due. While the time scale is 0 it stands
    // still.
    float timer = 1;
    // The fields from here to _accountInfoCallBack hold one callback each. An empty std::function
    // means that nobody is waiting, and calling an empty one throws std::bad_function_call, so a
    // handler has to test it first.
    BoolCallback getGameConfigCallFun;
    BoolCallback newConfigFetchedCallFun;
    ReportCallback getIntegralReportCallFun;
    OrderListCallback getMobliePointsCallFun;
    TextCallback getIntegralCallFun;
    TextCallback integralOutOrderIdCallFun;
    // Shared by UseCDKey and GetCDKeyInfo.
    CDKeyCallback cdKeyCallFun;
    UpdateCallback apkUpdateCallback;
    // Filled by GetServerTime and taken by DataCallBack.
    TextCallback dataCallFun;
    AuthCertifyCallback authCertifyCallBack;
    PermissionCallback requestPermissionCallBack;
    BoolCallback _surveyCallback;
    // AccountLevelCallBack takes this field and the next one together, before it looks at what the
    // answer contains.
    ResultCallback _accountLevelCallBack;
    AccountInfoCallback _accountInfoCallBack;
    // Keyed storage, for requests of different kinds that may be under way at once. The plain and
    // V3 forms of a query meet under the same key here.
    AnswerQueues<CallBackType, TextCallback> orderAnswers;  // the product and order queries
    AnswerQueues<SurveyAnswer, ResultCallback> questionAnswers;
    AnswerQueues<SurveyAnswer, ResultCallback> surveyAnswers;
    // The key names the kind of answer and not the method called, so several methods can share
    // one: logins and queries use Login, and the report forms use Report.
    AnswerQueues<AccountAnswer, ResultCallback> accountAnswers;
    // Holds at most one callback per key, because PushSubscribe and PushCancel refuse a key that
    // is present. PushCallBack erases the entry, and that opens the key for the next request.
    std::map<std::string, PushCallback> _pushCallBack;  // under WireKey(PushAnswer)
    Order order;
    bool hasOrder = false;
};

}  // namespace Zeph
