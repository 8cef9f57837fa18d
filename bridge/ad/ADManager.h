#pragma once
// Opens, closes and polls the SDK's ads by position name (object "ADManager"). An ad opened with a
// result callback mutes the game until its answer; the answer's JSON reaches the caller's callbacks.
// Callbacks registered for one position before its answer are all called, in order, by that answer.
// Log tag "ADManger".
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridge/ad/ADBase.h"
#include "bridge/ad/ADParam.h"
#include "bridge/extend/ManagerSingleton.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

namespace Zeph {

class ADManager final : public Extend::ManagerSingleton<ADManager, ADBase> {
public:
    static constexpr const char* ClassName = "ADManager";
    static constexpr const char* Tag = "ADManger";

    using ADCallback = std::function<void(ADResult, const ADParam*)>;  // null record for NotReady at once
    using AdStartCallback = std::function<void(bool playEnable, std::string adName)>;
    using AdClickCallback = std::function<void(std::string positionName)>;
    using CoolSplashDelegate = std::function<void(CoolSplash, std::string)>;

    void init() override;  // creates ADAndroid once

    // Opening and closing
    // Returns the ticket of the result callback (0 when none was kept) for RemoveCallBackFun.
    int OpenAd(const std::string& adName, ADCallback callBackFun = {}, AdStartCallback adStartFun = {});
    // A caller that stopped waiting takes its result callback back; the position's answer then skips it.
    void RemoveCallBackFun(const std::string& adName, int ticket);
    void OpenAd(const std::string& name, int width, int height, int x, int y, int winSizeW, int winSizeH);
    void OpenYsAd(const std::string& name, int width, int height, int x, int y, int winSizeW, int winSizeH);
    void OpenYsAd(const std::string& name, int width, int height, int x, int y);  // pixels, forwarded unchanged
    void OpenYsAdWhenReady(const std::string& positionName, int width, int height, int x, int y, int winSizeW,
                           int winSizeH);  // polls readiness at once, then once per second of scaled time
    // UI rectangle forms: the rectangle is converted to screen pixels from the top-left corner against
    // its root canvas (outside any canvas every value is 0). A poll converts when the ad is ready; a
    // rectangle destroyed before then ends the poll with a log line.
    void OpenYsAd(engine::RectTransform* rect, const std::string& name);
    void OpenNativeAd(engine::RectTransform* rect, const std::string& name);
    void OpenYsAdWhenReady(engine::RectTransform* rect, const std::string& positionName);
    std::string GetRectJson(const engine::RectTransform* rect);  // {"w":..,"h":..,"x":..,"y":..} in pixels
    void CloseAd(const std::string& adName);                     // also stops a readiness poll of the position
    void ShowMsgAD(const std::string& adName, const AdRect& showRect, const std::vector<AdRect>& clickRect,
                   ADCallback callBackFun1, ADCallback callBackFun2 = {});
    void ShowMsgAD(const std::string& adName, const engine::RectTransform* showRect,
                   const std::vector<const engine::RectTransform*>& clickRect, ADCallback callBackFun1,
                   ADCallback callBackFun2 = {});  // each rectangle as GetRectJson gives it
    void CloseMSGAD(const std::string& adName);

    // Queries and switches
    bool IsAdReady(const std::string& adName);
    bool IsAdBeOpenInLevel(const std::string& adName, int level);
    std::string GetAdPositionParam(const std::string& adName, const std::string& param);
    bool IsAdTypeExist(const std::string& adName);
    int GetVideoLimitOpenNum();
    std::string GetNativeData(const std::string& adName);  // empty unless the position is ready
    int GetBannerHeight();                                 // of "banner"
    static void SetIsShowPcAd(bool isShow);                // forwarded only while the manager exists
    void SetWakeAdFlag(bool flag);
    bool GetWakeAdFlag();
    void OpenAutoPos(const std::string& pos);
    void CloseAutoPos(const std::string& pos);
    bool IsPolling(const std::string& positionName) const { return ysEnumDics.count(positionName) > 0; }

    // Callbacks
    void RegisterAdClickedCallFun(AdClickCallback action) { adClickFun = std::move(action); }
    void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }
    void SetCoolSplashCallBack(CoolSplashDelegate func) { coolSplashCallBack = std::move(func); }

    // Answers from the Java side
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
    void VideoCallBack(const std::string& param);
    void AdStart(const std::string& param);
    void AdClicked(const std::string& positionName);
    void MsgCallBack(const std::string& param);
    void CoolSplashCallBack(const std::string& param);

protected:
    void Update() override;  // readiness polls

private:
    struct Poll {
        int width = 0, height = 0, x = 0, y = 0, winSizeW = 0, winSizeH = 0;
        bool fromRect = false;  // converts rect when ready instead of the pixels above
        engine::Handle<engine::RectTransform> rect;
        float untilNext = 0;  // scaled seconds until the next check
    };
    struct Registered {
        int ticket;
        ADCallback callback;
    };
    using CallbackTable = std::map<std::string, std::vector<Registered>>;
    int AddCallBackFun(CallbackTable& dict, const std::string& name, ADCallback callBackFun);
    static void CallAll(const std::vector<Registered>& callbacks, ADResult result, const ADParam& record);
    bool CheckPoll(const std::string& positionName, const Poll& poll);  // true when it opened or ended
    void StartPoll(const std::string& positionName, Poll poll);
    void SendMsgAD(const std::string& adName, const std::string& showJson, const std::vector<std::string>& clickJson,
                   ADCallback callBackFun1, ADCallback callBackFun2);
    void Log(const std::string& message) const;

    CallbackTable callFunDt;
    std::map<std::string, std::vector<AdStartCallback>> callOnShowFunDt;
    CallbackTable msgCallFunDt;
    int nextTicket = 0;
    std::map<std::string, Poll> ysEnumDics;
    AdClickCallback adClickFun;
    CoolSplashDelegate coolSplashCallBack;
};

}  // namespace Zeph
