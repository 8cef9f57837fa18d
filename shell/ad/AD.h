#pragma once
// The one entry through which the game shows ads, over the bridge's Zeph::ADManager, with the shell's
// pacing: one interstitial at a time; none while a rewarded video result is awaited or within 10 s
// of game time after a video result; one rewarded video at a time. Results reach the caller from a
// task one frame or more after the SDK answered, in a fixed order (the outcome's callback, then
// onCompleted). A refused request gets no callback at all, only a log line.
//
// An SDK that never answers does not block ads for ever: after AnswerTimeoutSeconds of real time the
// facade cancels the request (its callbacks never run, a late answer pays nobody), frees its flags and
// restores the sound.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/ad/ADParam.h"
#include "shell/tasks/Action.h"
#include "shell/tasks/GameTimer.h"
#include "shell/tasks/Task.h"

namespace Kesh {

class AD final {
public:
    // Placement names; the bridge receives them as position names
    struct AdNames {
        static constexpr const char* Banner = "banner";
        static constexpr const char* LoadMsg = "load_msg";
        static constexpr const char* Hutui = "mini_video";
        static constexpr const char* level_win = "level_win";  // interstitials
        static constexpr const char* level_fail = "level_fail";
        static constexpr const char* activity_win = "activity_win";
        static constexpr const char* activity_fail = "activity_fail";
        static constexpr const char* skin_mfzs = "skin_mfzs";  // rewarded videos
        static constexpr const char* double_mfzs = "double_mfzs";
        static constexpr const char* skin = "skin";
        static constexpr const char* sign_mfzs = "sign_mfzs";
        static constexpr const char* sign_mfzs_1 = "sign_mfzs";
    };

    using Callback = std::function<void()>;
    using PlayedCallback = std::function<void(bool replay)>;
    using NameHandler = Action<const std::string&>;

    // Interstitials
    static void OpenPlaque(const std::string& adName, PlayedCallback onPlayed = {}, Callback onFailed = {},
                           Callback onNotReady = {}, Callback onCompleted = {});
    static void ClosePlaque(const std::string& adName);
    static void CloseAD(const std::string& adName);
    static bool SkipPlaqueFull3Times(const std::string& adName);  // true, true, false, ... per listed name

    // Rewarded videos
    static void OpenVideo(const std::string& adName, Callback onPlayed, Callback onFailed = {},
                          Callback onNotReady = {}, Callback onCompleted = {});  // ignored while one shows
    static void OpenVideo(const std::string& adName, PlayedCallback onPlayed, Callback onFailed, Callback onNotReady,
                          Callback onCompleted);
    static int ecpm() { return ecpmValue; }  // of the last played video; 0 while one is awaited

    // Readiness
    static bool IsVideoReady(const std::string& adName, bool isForUI);
    static bool IsVideoReady_Lazy(const std::string& adName, bool isForUI);  // asks at most every 5 s
    static void ResetVideoReady_Lazy(const std::string& adName);
    static void RegEventVideoReady(NameHandler handler, bool multi = false);
    static void RegEventVideoPlayed(NameHandler handler, bool multi = false);
    static void RegEventVideoFailed(NameHandler handler, bool multi = false);
    static void UnRegEventVideoReady(const NameHandler& handler);
    static void UnRegEventVideoPlayed(const NameHandler& handler);
    static void UnRegEventVideoFailed(const NameHandler& handler);

    struct SubscribeInfo {
        std::string adName;
        bool loop = false;
        float interval = 1;  // seconds, at least 1
        float delay = 0;     // seconds, at least 0
        bool ignoreTimeScale = false;
        Action<bool> callback;
        bool isReady = false;
        GameTimer::SecondsTimer timer;
        float lastCallbackTime = 0;
        ~SubscribeInfo();  // takes its timer out of the game timer
    };
    using Subscription = std::shared_ptr<SubscribeInfo>;
    static Subscription SubscribeVideoReady(const std::string& adName, bool loop, float interval, float delay,
                                            bool ignoreTimeScale, Action<bool> callback);
    static void UnsubscribeVideoReady(const std::string& adName, const Action<bool>& callback);
    static void UnsubscribeVideoReady(const Subscription& info);

    // Banner
    static void OpenBanner();
    static void CloseBanner();

    // Native load-message slot over the scene's "AdLoadMsgH" / "AdLoadMsgL" anchor
    static void ShowLoadMsgH();
    static void ShowLoadMsgL();
    static void OpenLoadMsgRect(const Zeph::AdRect& rect);
    static void CloseLoadMsg();

    // Native cross-promotion slot over the scene's "AdHutui" anchor
    static void ShowHutui();
    static void OpenHutuiRect(const Zeph::AdRect& rect);
    static void HideHutui(bool willRestore);
    static void CloseHutui();

    // Clicks and the no-ads flag
    static void RegisterAdClicked(const std::string& adName, Action<> onClick);
    static void UnRegisterAdClicked(const std::string& adName, const Action<>& onClick);
    static void onAdClicked(const std::string& adName);
    static bool haveNoAD();
    static void SetHaveNoAD(bool value) { noAd = value; }

    // State (read by panels and tests)
    static inline bool isBannerShowing = false;
    static inline bool isHutuiOpened = false;
    static inline int hutuiDeepWillRestore = 0;
    static inline bool isLoadMsgOpened = false;
    static inline bool isShowingH = false;
    static bool showingPlaque() { return plaqueOpen; }
    static bool isVideoAdCompleted() { return videoCompleted; }
    static bool isVideoShowing() { return videoShowing; }
    static bool waitTenSecond() { return tenSecondWindow; }

    // Settings
    static constexpr float VideoWindowSeconds = 10;  // no interstitial this long after a video result
    static constexpr float INTERVAL_LAZY_READY = 5.0f;
    static constexpr float AnswerTimeoutSeconds = 120;  // real time; longer than any rewarded video
    // Finds the scene's anchor ("AdHutui", "AdLoadMsgH", "AdLoadMsgL") as a screen rectangle; replaceable.
    static inline std::function<std::optional<Zeph::AdRect>(const std::string& anchorName)> findAnchor;

    // Tests
    static void ResetForTests();

private:
    struct PlaqueRequest;
    struct VideoRequest;
    static void EnsureSetUp();
    static void onOpenPlaqueCallback(const std::shared_ptr<PlaqueRequest>& request, Zeph::ADResult result,
                                     const Zeph::ADParam* record);
    static void onOpenVideoCallback(const std::shared_ptr<VideoRequest>& request, Zeph::ADResult result,
                                    const Zeph::ADParam* record);
    static TaskRoutine coWaitVideoComplete(std::shared_ptr<VideoRequest> request);
    static void StartVideoWindow();  // no interstitial for VideoWindowSeconds from now
    static TaskRoutine SetVideoCompleter();
    static void RunSubscriptionCheck(const Subscription& info);
    static void RaiseHandlers(const std::vector<NameHandler>& list, const std::string& adName, const char* label);

    static inline bool plaqueOpen = false;
    static inline std::shared_ptr<PlaqueRequest> currentPlaque;
    static inline bool videoCompleted = true;
    static inline bool videoShowing = false;
    static inline bool tenSecondWindow = false;
    static inline std::shared_ptr<VideoRequest> currentVideo;
    static inline int ecpmValue = 0;
    static inline Task::Ptr mytask;
    static inline std::vector<NameHandler> eventVideReady, eventVideoPlayed, eventVideoFailed;
    static inline std::map<std::string, std::vector<Action<>>> adClicked;
    static inline bool noAd = false;
    static inline std::map<std::string, int> skip3Times;
    static inline bool canSkip = false;
    struct LazyReadyState {
        float lastTime = -5;
        bool isReady = false;
    };
    static inline std::map<std::string, LazyReadyState> lazyReadyStates;
    static inline std::vector<Subscription> subscribes;
    static inline bool setUp = false;
};

}  // namespace Kesh
