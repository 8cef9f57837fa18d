/*
 * Runs a rewarded video from request to payout in two steps. onOpenVideoCallback records the SDK's
 * answer in the VideoRequest, frees the showing flags and starts the interstitial window; the
 * routine coWaitVideoComplete, started before the request is sent, sees the answer at a frame's
 * end and runs the caller's callbacks and the handler lists. Readiness goes through IsVideoReady,
 * which the lazy cache and the subscription checks call. Subscriptions live in subscribes, and
 * their timers hold only weak pointers, so leaving that list ends the checks.
 */
#include <algorithm>
#include <exception>

#include "engine/core/runtime/Time.h"
#include "shell/ad/AD.h"
#include "shell/ad/ADRequests.h"
#include "shell/config/GameTest.h"

// The facade's rewarded videos: one at a time, results handed to the caller from a task after the
// SDK answered, the readiness questions and their subscriptions, and the played / failed / ready
// handler lists.
namespace Kesh {

using Zeph::ADResult;
using namespace AdDetail;

struct AD::VideoRequest : Request {
    ADResult result = ADResult::NotReady;
    std::optional<Zeph::ADParam> param;
    // Weak, because the waiting routine holds this request; a strong pointer back could keep both
    // alive in a cycle.
    std::weak_ptr<Task> waiter;
};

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
    auto request = MakeRequest<VideoRequest>(adName, std::move(onPlayed), std::move(onFailed), std::move(onNotReady),
                                             std::move(onCompleted));
    currentVideo = request;
    // The routine yields before it looks at the request, so callbacks do not run inside OpenVideo
    // even when the skip branch or a missing ad manager answers within this call.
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
    // Cancelled for good: its routine stops too, so a late answer pays nobody and a later request
    // for the placement is paid once.
    ArmAnswerTimeout(
        request, "rewarded video", [](const std::shared_ptr<VideoRequest>&) { return true; },
        [](const std::shared_ptr<VideoRequest>& r) {
            // A cancelled request never becomes answered, so its routine would otherwise wait for
            // ever.
            if (auto waiter = r->waiter.lock()) waiter->Stop();
            // A newer request may be current by now, and its flags must stay.
            if (currentVideo == r) {
                videoCompleted = true;
                videoShowing = false;
                currentVideo.reset();
            }
        });
    Send(request, onOpenVideoCallback);
}

void AD::onOpenVideoCallback(const std::shared_ptr<VideoRequest>& request, ADResult result,
                             const Zeph::ADParam* record) {
    if (request->answered || request->cancelled) return;
    request->answered = true;
    RemoveTimer(request->timeout);
    engine::Log::Info("=========> AD Video [" + request->adName + "] open result = " + ResultName(result));
    request->result = result;
    if (record) request->param = *record;
    // The flags are freed before the routine pays out, so a callback may open the next video; an
    // interstitial opened there meets the window started below.
    if (currentVideo == request) {
        videoCompleted = true;
        videoShowing = false;
        currentVideo.reset();
    }
    StartVideoWindow();
}

TaskRoutine AD::coWaitVideoComplete(std::shared_ptr<VideoRequest> request) {
    do {
        co_yield Wait::EndOfFrame();
    } while (!request->answered);
    switch (request->result) {
        case ADResult::Success:
            // Set before onPlayed so that the callback can read ecpm() for this video; 0 without a
            // record.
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
    // A handler may register or unregister during the walk, which could invalidate the list's
    // iterators. The copy prevents that; a handler removed meanwhile is still called this round.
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
    // lastTime starts at -5, so the first question at time 0 or later goes through (0 >= -5 + 5).
    // Asked at 12 s, the answer is reused until 17 s.
    if (now >= state.lastTime + INTERVAL_LAZY_READY) {
        state.isReady = IsVideoReady(adName, isForUI);
        state.lastTime = now;
    }
    return state.isReady;
}

void AD::ResetVideoReady_Lazy(const std::string& adName) {
    auto& state = lazyReadyStates[adName];
    // -6 + 5 = -1 lies before any time from 0 on, so the next lazy question asks afresh.
    state.lastTime = -6;
    state.isReady = false;
}

namespace {
// Without multi an equal handler moves to the end: registering A on [A, B] gives [B, A]. With
// multi it gives [A, B, A], and A is called twice.
void Register(std::vector<AD::NameHandler>& list, AD::NameHandler handler, bool multi) {
    if (!handler) return;
    if (!multi)
        if (auto it = std::find(list.begin(), list.end(), handler); it != list.end()) list.erase(it);
    list.push_back(std::move(handler));
}
// Takes out the first equal entry only, so a handler registered twice needs two calls.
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

// ---- Readiness subscriptions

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
    // subscribes is static, so this can run at program exit; Existing() is tested for null before
    // use.
    if (timer)
        if (auto* t = GameTimer::Existing()) t->RemoveTimer(timer);
}

void AD::RunSubscriptionCheck(const Subscription& info) {
    info->timer.reset();
    // The frame timer of an undelayed subscription is not kept in info->timer, so unsubscribing
    // cannot remove it; a subscription ended before that frame is stopped here.
    if (std::find(subscribes.begin(), subscribes.end(), info) == subscribes.end()) return;
    bool ready = IsVideoReady(info->adName, true);
    // isReady starts false, so the first check reports only a true; later ones report changes
    // alone.
    if (ready != info->isReady) {
        info->isReady = ready;
        info->callback(ready);
    }
    // The callback may have unsubscribed, so membership is checked again before the next timer is
    // armed.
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
            // info refers to an element of the vector that the call erases from; the copy keeps
            // the pointer valid, and returning at once avoids walking the changed list. One match
            // is removed per call.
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

}  // namespace Kesh
