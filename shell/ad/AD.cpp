#include "shell/ad/AD.h"

#include "shell/ad/ADRequests.h"
#include "shell/game/ShellReset.h"

// The facade's parts: ADPacing.cpp (interstitials and the window after a video), ADVideo.cpp
// (rewarded videos, readiness and its subscriptions) and ADPlacement.cpp (banner, native slots,
// clicks and the no-ads flag).
namespace Kesh {

namespace AdDetail {

std::string ResultName(Zeph::ADResult r) {
    switch (r) {
        case Zeph::ADResult::NotReady:
            return "NotReady";
        case Zeph::ADResult::Success:
            return "Success";
        case Zeph::ADResult::Failed:
            return "Failed";
    }
    return std::to_string(static_cast<int>(r));
}

void RemoveTimer(GameTimer::SecondsTimer& timer) {
    if (timer)
        if (auto* t = GameTimer::Existing()) t->RemoveTimer(timer);
    timer.reset();
}

}  // namespace AdDetail

void AD::EnsureSetUp() {
    EnsureShellResetHook();
    if (!findAnchor) findAnchor = AdDetail::FindAnchorInScene;
    if (setUp) return;
    setUp = true;
    if (auto* ads = AdDetail::Ads()) ads->RegisterAdClickedCallFun([](std::string name) { onAdClicked(name); });
}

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
