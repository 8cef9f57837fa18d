#include "shell/ad/AD.h"

#include <algorithm>
#include <exception>

#include "bridge/ad/ADManager.h"
#include "bridge/extend/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "shell/ad/AdHutui.h"
#include "shell/ad/AdLoadMsgH.h"
#include "shell/ad/AdLoadMsgL.h"
#include "shell/ad/AdScreenRect.h"
#include "shell/config/GameTest.h"
#include "shell/game/ShellReset.h"

namespace Kesh {

using Zeph::ADResult;

struct AD::PlaqueRequest {
    std::string adName;
    PlayedCallback onPlayed;
    Callback onFailed, onNotReady, onCompleted;
    bool answered = false;
    GameTimer::SecondsTimer timeout;
    bool cancelled = false;  // gave up waiting: a late answer reaches nobody
    int ticket = 0;          // of its callback in the ad manager
};

struct AD::VideoRequest {
    std::string adName;
    PlayedCallback onPlayed;
    Callback onFailed, onNotReady, onCompleted;
    bool answered = false;
    ADResult result = ADResult::NotReady;
    std::optional<Zeph::ADParam> param;
    GameTimer::SecondsTimer timeout;
    bool cancelled = false;  // gave up waiting: a late answer pays nobody
    int ticket = 0;          // of its callback in the ad manager
    std::weak_ptr<Task> waiter;
};

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string ResultName(ADResult r) {
    switch (r) {
        case ADResult::NotReady:
            return "NotReady";
        case ADResult::Success:
            return "Success";
        case ADResult::Failed:
            return "Failed";
    }
    return std::to_string(static_cast<int>(r));
}

Zeph::ADManager* Ads() { return Zeph::ADManager::Instance(); }

const std::vector<std::string> Skip3AdNames = {"level_win", "level_fail",   "game_win",
                                               "game_fail", "activity_win", "activity_fail"};

// The scene's anchor of that kind (AdHutui, AdLoadMsgH, AdLoadMsgL), as a rectangle.
std::optional<Zeph::AdRect> FindAnchorInScene(const std::string& anchorName) {
    using namespace Assets::Scripts::MyScripts;
    engine::Behaviour* anchor = nullptr;
    if (anchorName == "AdHutui") anchor = engine::SceneManager::FindObjectOfType<AdHutui>();
    if (anchorName == "AdLoadMsgH") anchor = engine::SceneManager::FindObjectOfType<AdLoadMsgH>();
    if (anchorName == "AdLoadMsgL") anchor = engine::SceneManager::FindObjectOfType<AdLoadMsgL>();
    if (!anchor) return std::nullopt;
    return ScreenRectOf(*anchor);
}

void RemoveTimer(GameTimer::SecondsTimer& timer) {
    if (timer)
        if (auto* t = GameTimer::Existing()) t->RemoveTimer(timer);
    timer.reset();
}
}  // namespace

void AD::EnsureSetUp() {
    EnsureShellResetHook();
    if (!findAnchor) findAnchor = FindAnchorInScene;
    if (setUp) return;
    setUp = true;
    if (auto* ads = Ads()) ads->RegisterAdClickedCallFun([](std::string name) { onAdClicked(name); });
}

// ---- Interstitials

void AD::OpenPlaque(const std::string& adName, PlayedCallback onPlayed, Callback onFailed, Callback onNotReady,
                    Callback onCompleted) {
    EnsureSetUp();
    if (plaqueOpen) {
        engine::Log::Info("RQ---上一个插屏还没播放完成呢");
        return;
    }
    if (!videoCompleted) {
        engine::Log::Info("RQ---视频广告正在播放中");
        return;
    }
    if (tenSecondWindow) {
        engine::Log::Info("RQ---视频广告播放完10秒钟内");
        return;
    }
    engine::Log::Info("=========> OpenPlaque adName:" + adName + TrueFalse(GameTest::isSkipPlaqueAd));
    auto request = std::make_shared<PlaqueRequest>(PlaqueRequest{adName,
                                                                 std::move(onPlayed),
                                                                 std::move(onFailed),
                                                                 std::move(onNotReady),
                                                                 std::move(onCompleted),
                                                                 false,
                                                                 {},
                                                                 false,
                                                                 0});
    if (adName.empty()) {
        onOpenPlaqueCallback(request, ADResult::Failed, nullptr);
        return;
    }
    if (GameTest::isSkipPlaqueAd) {
        onOpenPlaqueCallback(request, ADResult::Success, nullptr);
        return;
    }
    plaqueOpen = true;
    currentPlaque = request;
    std::weak_ptr<PlaqueRequest> weak = request;
    request->timeout = GameTimer::inst()->AddUnscaleTimer(AnswerTimeoutSeconds, [weak] {
        auto r = weak.lock();
        if (!r || r->answered || currentPlaque != r) return;
        engine::Log::Warning("interstitial \"" + r->adName +
                             "\" got no answer; it is cancelled and later ads are allowed again");
        r->cancelled = true;
        if (auto* ads = Ads()) ads->RemoveCallBackFun(r->adName, r->ticket);
        plaqueOpen = false;
        currentPlaque.reset();
        Zeph::Extend::Sound::Restore();
    });
    auto* ads = Ads();
    if (!ads) {  // the bridge is gone (the app is closing): nothing will ever answer
        onOpenPlaqueCallback(request, ADResult::Failed, nullptr);
        return;
    }
    request->ticket = ads->OpenAd(adName, [request](ADResult result, const Zeph::ADParam* record) {
        onOpenPlaqueCallback(request, result, record);
    });
}

void AD::onOpenPlaqueCallback(const std::shared_ptr<PlaqueRequest>& request, ADResult result,
                              const Zeph::ADParam* record) {
    if (request->answered || request->cancelled) return;  // one answer per request
    request->answered = true;
    RemoveTimer(request->timeout);
    engine::Log::Info("=========> AD Plaque [" + request->adName + "] open result = " + ResultName(result));
    struct ClearMark {  // the showing mark is cleared last, also when a caller's callback throws
        std::shared_ptr<PlaqueRequest> r;
        ~ClearMark() {
            if (currentPlaque == r) {
                plaqueOpen = false;
                currentPlaque.reset();
            }
        }
    } clear{request};
    switch (result) {
        case ADResult::NotReady:
            if (request->onNotReady) request->onNotReady();
            break;
        case ADResult::Success:
            if (request->onPlayed) request->onPlayed(record ? record->GetIsPlayAgain() : false);
            break;
        case ADResult::Failed:
            if (request->onFailed) request->onFailed();
            break;
    }
    if (request->onCompleted) request->onCompleted();
}

void AD::ClosePlaque(const std::string& adName) {
    if (adName.empty()) return;
    engine::Log::Info("=========> ClosePlaque " + adName);
    if (auto* ads = Ads()) ads->CloseAd(adName);
}

void AD::CloseAD(const std::string& adName) {
    if (adName.empty()) return;
    if (auto* ads = Ads()) ads->CloseAd(adName);
}

bool AD::SkipPlaqueFull3Times(const std::string& adName) {
    canSkip = false;
    if (std::find(Skip3AdNames.begin(), Skip3AdNames.end(), adName) == Skip3AdNames.end()) return false;
    int& count = skip3Times[adName];
    int before = count++;
    if (before >= 2) {
        count = 0;
        return false;
    }
    return true;
}

// ---- Rewarded videos

void AD::OpenVideo(const std::string& adName, Callback onPlayed, Callback onFailed, Callback onNotReady,
                   Callback onCompleted) {
    if (adName.empty()) {
        engine::Log::Error("广告名，为空");
        return;
    }
    if (videoShowing) return;
    videoShowing = true;
    PlayedCallback played = [onPlayed](bool) {
        if (onPlayed) onPlayed();
    };
    OpenVideo(adName, played, std::move(onFailed), std::move(onNotReady), std::move(onCompleted));
}

void AD::OpenVideo(const std::string& adName, PlayedCallback onPlayed, Callback onFailed, Callback onNotReady,
                   Callback onCompleted) {
    EnsureSetUp();
    ecpmValue = 0;
    videoCompleted = false;
    auto request = std::make_shared<VideoRequest>();
    request->adName = adName;
    request->onPlayed = std::move(onPlayed);
    request->onFailed = std::move(onFailed);
    request->onNotReady = std::move(onNotReady);
    request->onCompleted = std::move(onCompleted);
    currentVideo = request;
    request->waiter = Task::Start(coWaitVideoComplete(request));
    if (GameTest::isSkipVideoAd) {
        Zeph::ADParam faked;
        faked.ecpm = 1;
        faked.adResult = 0;
        faked.adName = adName;
        faked.isPlayAgain = GameTest::debugPlayAgain ? 0 : 1;
        onOpenVideoCallback(request, ADResult::Success, &faked);
        return;
    }
    std::weak_ptr<VideoRequest> weak = request;
    request->timeout = GameTimer::inst()->AddUnscaleTimer(AnswerTimeoutSeconds, [weak] {
        auto r = weak.lock();
        if (!r || r->answered) return;
        engine::Log::Warning("rewarded video \"" + r->adName +
                             "\" got no answer; it is cancelled and later ads are allowed again");
        // Cancelled for good: its routine stops and its callback leaves the ad manager, so a late
        // answer pays nobody and a later request for the placement is paid once.
        r->cancelled = true;
        if (auto waiter = r->waiter.lock()) waiter->Stop();
        if (auto* ads = Ads()) ads->RemoveCallBackFun(r->adName, r->ticket);
        if (currentVideo == r) {
            videoCompleted = true;
            videoShowing = false;
            currentVideo.reset();
        }
        Zeph::Extend::Sound::Restore();
    });
    auto* ads = Ads();
    if (!ads) {
        onOpenVideoCallback(request, ADResult::Failed, nullptr);
        return;
    }
    request->ticket = ads->OpenAd(adName, [request](ADResult result, const Zeph::ADParam* record) {
        onOpenVideoCallback(request, result, record);
    });
}

void AD::onOpenVideoCallback(const std::shared_ptr<VideoRequest>& request, ADResult result,
                             const Zeph::ADParam* record) {
    if (request->answered || request->cancelled) return;
    request->answered = true;
    RemoveTimer(request->timeout);
    engine::Log::Info("=========> AD Video [" + request->adName + "] open result = " + ResultName(result));
    request->result = result;
    if (record) request->param = *record;
    if (currentVideo == request) {
        videoCompleted = true;
        videoShowing = false;
        currentVideo.reset();
    }
    if (mytask) mytask->Stop();
    tenSecondWindow = true;
    mytask = Task::Start(SetVideoCompleter());
}

TaskRoutine AD::SetVideoCompleter() {
    co_yield Wait::Seconds(VideoWindowSeconds);
    tenSecondWindow = false;
}

TaskRoutine AD::coWaitVideoComplete(std::shared_ptr<VideoRequest> request) {
    do {
        co_yield Wait::EndOfFrame();
    } while (!request->answered);
    switch (request->result) {
        case ADResult::Success:
            ecpmValue = request->param ? request->param->GetEcpm() : 0;
            if (request->onPlayed) request->onPlayed(request->param ? request->param->GetIsPlayAgain() : false);
            RaiseHandlers(eventVideoPlayed, request->adName, "eventVideoPlayed");
            break;
        case ADResult::Failed:
            if (request->onFailed) request->onFailed();
            RaiseHandlers(eventVideoFailed, request->adName, "eventVideoFailed");
            break;
        case ADResult::NotReady:
            if (request->onNotReady) request->onNotReady();
            break;
    }
    if (request->onCompleted) request->onCompleted();
}

void AD::RaiseHandlers(const std::vector<NameHandler>& list, const std::string& adName, const char* label) {
    auto snapshot = list;
    for (auto& handler : snapshot) {
        try {
            handler(adName);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(label) + " EXCPTION : " + e.what());
        } catch (...) {
            engine::Log::Error(std::string(label) + " EXCPTION : unknown");
        }
    }
}

// ---- Readiness

bool AD::IsVideoReady(const std::string& adName, bool isForUI) {
    if (adName.empty()) {
        engine::Log::Error("=======s广告位，为空");
        return false;
    }
    EnsureSetUp();
    auto* ads = Ads();
    bool ready = (ads && ads->IsAdReady(adName)) || GameTest::isSkipVideoAd;
    if (ready && isForUI) RaiseHandlers(eventVideReady, adName, "eventVideReady");
    return ready;
}

bool AD::IsVideoReady_Lazy(const std::string& adName, bool isForUI) {
    auto& state = lazyReadyStates[adName];
    const float now = static_cast<float>(engine::Time::unscaledTime);
    if (now >= state.lastTime + INTERVAL_LAZY_READY) {
        state.isReady = IsVideoReady(adName, isForUI);
        state.lastTime = now;
    }
    return state.isReady;
}

void AD::ResetVideoReady_Lazy(const std::string& adName) {
    auto& state = lazyReadyStates[adName];
    state.lastTime = -6;
    state.isReady = false;
}

namespace {
void Register(std::vector<AD::NameHandler>& list, AD::NameHandler handler, bool multi) {
    if (!handler) return;
    if (!multi)
        if (auto it = std::find(list.begin(), list.end(), handler); it != list.end()) list.erase(it);
    list.push_back(std::move(handler));
}
void Unregister(std::vector<AD::NameHandler>& list, const AD::NameHandler& handler) {
    if (auto it = std::find(list.begin(), list.end(), handler); it != list.end()) list.erase(it);
}
}  // namespace

void AD::RegEventVideoReady(NameHandler handler, bool multi) { Register(eventVideReady, std::move(handler), multi); }
void AD::RegEventVideoPlayed(NameHandler handler, bool multi) { Register(eventVideoPlayed, std::move(handler), multi); }
void AD::RegEventVideoFailed(NameHandler handler, bool multi) { Register(eventVideoFailed, std::move(handler), multi); }
void AD::UnRegEventVideoReady(const NameHandler& handler) { Unregister(eventVideReady, handler); }
void AD::UnRegEventVideoPlayed(const NameHandler& handler) { Unregister(eventVideoPlayed, handler); }
void AD::UnRegEventVideoFailed(const NameHandler& handler) { Unregister(eventVideoFailed, handler); }

AD::Subscription AD::SubscribeVideoReady(const std::string& adName, bool loop, float interval, float delay,
                                         bool ignoreTimeScale, Action<bool> callback) {
    auto info = std::make_shared<SubscribeInfo>();
    info->adName = adName;
    info->loop = loop;
    info->interval = std::max(1.0f, interval);
    info->delay = std::max(0.0f, delay);
    info->ignoreTimeScale = ignoreTimeScale;
    info->callback = std::move(callback);
    subscribes.push_back(info);
    std::weak_ptr<SubscribeInfo> weak = info;
    auto check = [weak] {
        if (auto i = weak.lock()) RunSubscriptionCheck(i);
    };
    if (info->delay > 0)
        info->timer = GameTimer::inst()->AddTimer(info->delay, 1, ignoreTimeScale, check);
    else
        GameTimer::inst()->AddFrameTimer(check);  // no delay: the first check runs at the next frame
    return info;
}

AD::SubscribeInfo::~SubscribeInfo() {
    if (timer)
        if (auto* t = GameTimer::Existing()) t->RemoveTimer(timer);
}

void AD::RunSubscriptionCheck(const Subscription& info) {
    info->timer.reset();
    if (std::find(subscribes.begin(), subscribes.end(), info) == subscribes.end()) return;
    bool ready = IsVideoReady(info->adName, true);
    if (ready != info->isReady) {
        info->isReady = ready;
        info->callback(ready);
    }
    if (info->loop && std::find(subscribes.begin(), subscribes.end(), info) != subscribes.end()) {
        std::weak_ptr<SubscribeInfo> weak = info;
        info->timer = GameTimer::inst()->AddTimer(info->interval, 1, info->ignoreTimeScale, [weak] {
            if (auto i = weak.lock()) RunSubscriptionCheck(i);
        });
    }
}

void AD::UnsubscribeVideoReady(const std::string& adName, const Action<bool>& callback) {
    for (auto& info : subscribes)
        if (info->adName == adName && info->callback == callback) {
            auto found = info;
            UnsubscribeVideoReady(found);
            return;
        }
}

void AD::UnsubscribeVideoReady(const Subscription& info) {
    if (!info) return;
    RemoveTimer(info->timer);
    std::erase(subscribes, info);
}

// ---- Banner

void AD::OpenBanner() {
    if (GameTest::skipBanner || isBannerShowing) return;
    EnsureSetUp();
    isBannerShowing = true;
    if (auto* ads = Ads()) ads->OpenAd(AdNames::Banner);
}

void AD::CloseBanner() {
    if (!isBannerShowing) return;
    isBannerShowing = false;
    if (auto* ads = Ads()) ads->CloseAd(AdNames::Banner);
}

// ---- Load message

void AD::ShowLoadMsgH() {
    if (GameTest::skipLoadmsg) return;
    EnsureSetUp();
    if (auto rect = findAnchor("AdLoadMsgH")) {
        OpenLoadMsgRect(*rect);
        isLoadMsgOpened = true;
        isShowingH = true;
    }
}

void AD::ShowLoadMsgL() {
    if (GameTest::skipLoadmsg) return;
    EnsureSetUp();
    if (auto rect = findAnchor("AdLoadMsgL")) {
        OpenLoadMsgRect(*rect);
        isLoadMsgOpened = true;
        isShowingH = false;
    }
}

void AD::OpenLoadMsgRect(const Zeph::AdRect& rect) {
    engine::Log::Info("打开loadmsg====》");
    if (auto* ads = Ads())
        ads->OpenYsAdWhenReady(AdNames::LoadMsg, rect.w, rect.h, rect.x, rect.y, engine::Screen::Width(),
                               engine::Screen::Height());
}

void AD::CloseLoadMsg() {
    if (GameTest::skipLoadmsg) return;
    engine::Log::Info("=========> AD CloseLoadMsg");
    if (auto* ads = Ads()) ads->CloseAd(AdNames::LoadMsg);
    isLoadMsgOpened = false;
}

// ---- Cross-promotion

void AD::ShowHutui() {
    if (!GameTest::OpenHutui) return;
    EnsureSetUp();
    engine::Log::Info("=========> ShowHutui        deepWillRestore:" + std::to_string(hutuiDeepWillRestore));
    if (hutuiDeepWillRestore > 0) return;
    if (auto rect = findAnchor("AdHutui")) {
        engine::Log::Info("ShowHutui");
        OpenHutuiRect(*rect);
    } else {
        HideHutui(false);
    }
}

void AD::OpenHutuiRect(const Zeph::AdRect& rect) {
    if (!GameTest::OpenHutui) return;
    engine::Log::Info("OpenHutuiRect");
    isHutuiOpened = true;
    if (auto* ads = Ads())
        ads->OpenYsAdWhenReady(AdNames::Hutui, rect.w, rect.h, rect.x, rect.y, engine::Screen::Width(),
                               engine::Screen::Height());
}

void AD::HideHutui(bool willRestore) {
    if (!GameTest::OpenHutui) return;
    engine::Log::Info(std::string("=========> HideHutui        willRestore:") + TrueFalse(willRestore) +
                      " deepWillRestore:" + std::to_string(hutuiDeepWillRestore));
    hutuiDeepWillRestore = willRestore ? hutuiDeepWillRestore + 1 : 0;
    CloseHutui();
}

void AD::CloseHutui() {
    if (!GameTest::OpenHutui) return;
    isHutuiOpened = false;
    engine::Log::Info("=========> AD CloseHutui");
    if (auto* ads = engine::SceneManager::FindObjectOfType<Zeph::ADManager>(true)) ads->CloseAd(AdNames::Hutui);
}

// ---- Clicks and the no-ads flag

void AD::RegisterAdClicked(const std::string& adName, Action<> onClick) {
    if (adName.empty() || !onClick) return;
    auto& list = adClicked[adName];
    if (std::find(list.begin(), list.end(), onClick) == list.end()) list.push_back(std::move(onClick));
}

void AD::UnRegisterAdClicked(const std::string& adName, const Action<>& onClick) {
    auto it = adClicked.find(adName);
    if (it == adClicked.end()) return;
    std::erase(it->second, onClick);
}

void AD::onAdClicked(const std::string& adName) { adClicked.try_emplace(adName); }

bool AD::haveNoAD() {
    if (GameTest::isEnabled && GameTest::useAdDebug && GameTest::debugNoAd) return true;
    return noAd;
}

// ---- Tests

void AD::ResetForTests() {
    isBannerShowing = isHutuiOpened = isLoadMsgOpened = isShowingH = false;
    hutuiDeepWillRestore = 0;
    plaqueOpen = false;
    currentPlaque.reset();
    videoCompleted = true;
    videoShowing = false;
    tenSecondWindow = false;
    currentVideo.reset();
    ecpmValue = 0;
    mytask.reset();
    eventVideReady.clear();
    eventVideoPlayed.clear();
    eventVideoFailed.clear();
    adClicked.clear();
    noAd = false;
    skip3Times.clear();
    canSkip = false;
    lazyReadyStates.clear();
    subscribes.clear();
    setUp = false;
    findAnchor = nullptr;
}

}  // namespace Kesh
