#pragma once
// What the ad facade's files share: one request to the SDK with its callbacks and its answer
// deadline, and the bridge's ad manager.
#include <memory>
#include <optional>
#include <string>

#include "bridge/ad/ADManager.h"
#include "bridge/extend/Sound.h"
#include "engine/core/common/Log.h"
#include "shell/ad/AD.h"

namespace Kesh::AdDetail {

struct Request {
    std::string adName;
    AD::PlayedCallback onPlayed;
    AD::Callback onFailed, onNotReady, onCompleted;
    bool answered = false;
    GameTimer::SecondsTimer timeout;
    bool cancelled = false;  // gave up waiting: a late answer reaches nobody
    int ticket = 0;          // of its callback in the ad manager
};

// A new request of type R (a Request) for the placement with the caller's callbacks.
template <class R>
std::shared_ptr<R> MakeRequest(const std::string& adName, AD::PlayedCallback onPlayed, AD::Callback onFailed,
                               AD::Callback onNotReady, AD::Callback onCompleted) {
    auto request = std::make_shared<R>();
    request->adName = adName;
    request->onPlayed = std::move(onPlayed);
    request->onFailed = std::move(onFailed);
    request->onNotReady = std::move(onNotReady);
    request->onCompleted = std::move(onCompleted);
    return request;
}

inline Zeph::ADManager* Ads() { return Zeph::ADManager::Instance(); }
inline const char* TrueFalse(bool b) { return b ? "True" : "False"; }
std::string ResultName(Zeph::ADResult r);
void RemoveTimer(GameTimer::SecondsTimer& timer);
// The scene's anchor of that kind (AdHutui, AdLoadMsgH, AdLoadMsgL), as a rectangle.
std::optional<Zeph::AdRect> FindAnchorInScene(const std::string& anchorName);

// After AD::AnswerTimeoutSeconds of real time without an answer, and while `owed(request)` holds, the
// request is cancelled for good: its callback leaves the ad manager, `release(request)` frees the
// facade's flags and the sound comes back.
template <class R, class Owed, class Release>
void ArmAnswerTimeout(const std::shared_ptr<R>& request, const char* kind, Owed owed, Release release) {
    std::weak_ptr<R> weak = request;
    request->timeout = GameTimer::inst()->AddUnscaleTimer(AD::AnswerTimeoutSeconds, [weak, kind, owed, release] {
        auto r = weak.lock();
        if (!r || r->answered || !owed(r)) return;
        engine::Log::Warning(std::string(kind) + " \"" + r->adName +
                             "\" got no answer; it is cancelled and later ads are allowed again");
        r->cancelled = true;
        if (auto* ads = Ads()) ads->RemoveCallBackFun(r->adName, r->ticket);
        release(r);
        Zeph::Extend::Sound::Restore();
    });
}

// Sends the request to the SDK; `answer(request, result, record)` takes the SDK's answer, or a
// failure at once when the bridge is gone (the app is closing) and nothing would ever answer.
template <class R, class Answer>
void Send(const std::shared_ptr<R>& request, Answer answer) {
    auto* ads = Ads();
    if (!ads) {
        answer(request, Zeph::ADResult::Failed, nullptr);
        return;
    }
    request->ticket = ads->OpenAd(
        request->adName,
        [request, answer](Zeph::ADResult result, const Zeph::ADParam* record) { answer(request, result, record); });
}

}  // namespace Kesh::AdDetail
