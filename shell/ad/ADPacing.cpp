/*
 * Gates interstitials on three static flags and carries each accepted request from OpenPlaque to
 * onOpenPlaqueCallback, where the caller's callbacks run directly inside the answer. plaqueOpen
 * and currentPlaque mark the slot as taken until that answer or the timeout. The video code sets
 * videoCompleted and calls StartVideoWindow, which raises tenSecondWindow and lets a task lower it
 * again. SkipPlaqueFull3Times stands apart: it only counts calls, and OpenPlaque does not consult
 * it.
 */
#include <algorithm>

#include "shell/ad/AD.h"
#include "shell/ad/ADRequests.h"
#include "shell/config/GameTest.h"

// The facade's pacing: one interstitial at a time, none while a rewarded video is awaited or within
// the window after a video result, and the skip count of the listed interstitials.
namespace Kesh {

using Zeph::ADResult;
using namespace AdDetail;

struct AD::PlaqueRequest : Request {};

namespace {
const std::vector<std::string> Skip3AdNames = {"level_win", "level_fail",   "game_win",
                                               "game_fail", "activity_win", "activity_fail"};
}  // namespace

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
    auto request = MakeRequest<PlaqueRequest>(adName, std::move(onPlayed), std::move(onFailed), std::move(onNotReady),
                                              std::move(onCompleted));
    if (adName.empty()) {
        // Answers within this call without taking the slot, so the caller still gets onFailed and
        // then onCompleted.
        onOpenPlaqueCallback(request, ADResult::Failed, nullptr);
        return;
    }
    if (GameTest::isSkipPlaqueAd) {
        onOpenPlaqueCallback(request, ADResult::Success, nullptr);
        return;
    }
    // The slot is taken and the timeout armed before Send, because Send answers at once with
    // Failed when there is no ad manager; that answer must find both in place to undo them.
    plaqueOpen = true;
    currentPlaque = request;
    ArmAnswerTimeout(
        request, "interstitial", [](const std::shared_ptr<PlaqueRequest>& r) { return currentPlaque == r; },
        [](const std::shared_ptr<PlaqueRequest>&) {
            plaqueOpen = false;
            currentPlaque.reset();
        });
    Send(request, onOpenPlaqueCallback);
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
    // For a request that was sent, plaqueOpen is still true while these callbacks run, so an
    // OpenPlaque made from one of them is refused.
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
    // A new name starts at 0. Three calls see 0, 1 and 2: the first two return true, the third
    // resets the count and returns false.
    int& count = skip3Times[adName];
    int before = count++;
    if (before >= 2) {
        count = 0;
        return false;
    }
    return true;
}

void AD::StartVideoWindow() {
    // A new result restarts the window: with results at 0 s and 6 s, the old task would lower the
    // flag at 10 s, while the new one holds it until 16 s.
    if (mytask) mytask->Stop();
    tenSecondWindow = true;
    mytask = Task::Start(SetVideoCompleter());
}

TaskRoutine AD::SetVideoCompleter() {
    co_yield Wait::Seconds(VideoWindowSeconds);
    tenSecondWindow = false;
}

}  // namespace Kesh
