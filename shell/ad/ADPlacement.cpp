/*
 * Opens and closes the banner and two native slots through the ad manager, keeping static flags
 * that tell what was last asked for, not what the SDK has on screen. The Show methods run
 * EnsureSetUp, look up an anchor rectangle through findAnchor and pass it on to be opened. The
 * cross-promotion slot also obeys hutuiDeepWillRestore, which blocks ShowHutui while it is above
 * 0. Click handlers are kept in a list per ad name.
 */
#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "shell/ad/AD.h"
#include "shell/ad/ADRequests.h"
#include "shell/ad/AdHutui.h"
#include "shell/ad/AdLoadMsgH.h"
#include "shell/ad/AdLoadMsgL.h"
#include "shell/ad/AdScreenRect.h"
#include "shell/config/GameTest.h"

// The facade's placements on the screen: the banner, the native load-message and cross-promotion
// slots over the scene's anchors, ad clicks and the no-ads flag.
namespace Kesh {

using namespace AdDetail;

// Yields nothing for an unknown name, for an anchor missing from the scene or for one without a
// rect transform.
std::optional<Zeph::AdRect> AdDetail::FindAnchorInScene(const std::string& anchorName) {
    using namespace Assets::Scripts::MyScripts;
    engine::Behaviour* anchor = nullptr;
    if (anchorName == "AdHutui") anchor = engine::SceneManager::FindObjectOfType<AdHutui>();
    if (anchorName == "AdLoadMsgH") anchor = engine::SceneManager::FindObjectOfType<AdLoadMsgH>();
    if (anchorName == "AdLoadMsgL") anchor = engine::SceneManager::FindObjectOfType<AdLoadMsgL>();
    if (!anchor) return std::nullopt;
    return ScreenRectOf(*anchor);
}

// ---- Banner

void AD::OpenBanner() {
    if (GameTest::skipBanner || isBannerShowing) return;
    EnsureSetUp();
    // The flag is set even without an ad manager, so further calls do nothing until CloseBanner.
    isBannerShowing = true;
    if (auto* ads = Ads()) ads->OpenAd(AdNames::Banner);
}

void AD::CloseBanner() {
    // skipBanner is not asked here, so a banner opened before it was switched on can still be
    // closed.
    if (!isBannerShowing) return;
    isBannerShowing = false;
    if (auto* ads = Ads()) ads->CloseAd(AdNames::Banner);
}

// ---- Load message

namespace {
// Opens the load message over the scene's anchor of that name; false without the anchor.
bool ShowLoadMsgAt(const char* anchorName) {
    // findAnchor must be filled, since calling an empty std::function throws; callers run
    // EnsureSetUp first, which installs the scene search unless a replacement is set.
    auto rect = AD::findAnchor(anchorName);
    if (!rect) return false;
    AD::OpenLoadMsgRect(*rect);
    AD::isLoadMsgOpened = true;
    return true;
}
}  // namespace

void AD::ShowLoadMsgH() {
    if (GameTest::skipLoadmsg) return;
    EnsureSetUp();
    // isShowingH changes only when an anchor was found; otherwise it keeps its last value, and
    // CloseLoadMsg leaves it alone too.
    if (ShowLoadMsgAt("AdLoadMsgH")) isShowingH = true;
}

void AD::ShowLoadMsgL() {
    if (GameTest::skipLoadmsg) return;
    EnsureSetUp();
    if (ShowLoadMsgAt("AdLoadMsgL")) isShowingH = false;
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
    // Calls with true add up and one with false clears them: from 0, two HideHutui(true) give 2
    // and ShowHutui returns early; HideHutui(false) sets 0 and showing works again.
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
    // An equal handler is listed once per name, so one UnRegisterAdClicked is enough to remove it.
    if (std::find(list.begin(), list.end(), onClick) == list.end()) list.push_back(std::move(onClick));
}

void AD::UnRegisterAdClicked(const std::string& adName, const Action<>& onClick) {
    auto it = adClicked.find(adName);
    if (it == adClicked.end()) return;
    std::erase(it->second, onClick);
}

void AD::onAdClicked(const std::string& adName) { adClicked.try_emplace(adName); }

bool AD::haveNoAD() {
    // The debug flags can only force true, and only all three together; otherwise the value from
    // SetHaveNoAD counts.
    if (GameTest::isEnabled && GameTest::useAdDebug && GameTest::debugNoAd) return true;
    return noAd;
}

}  // namespace Kesh
