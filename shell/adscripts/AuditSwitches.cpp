/*
 * Four switches that read their conditions once, on enable, and set their objects from them;
 * nothing here follows later changes. The two reward switches also keep the answers in their
 * fields and count a ready video as shown.
 */
#include "shell/adscripts/AuditSwitches.h"

#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"
#include "shell/stats/MyGameTj.h"

using Kesh::AD;
using Kesh::GameTest;

void MyAdAuditSwitch::OnEnable() {
    isVideoReaay = AD::IsVideoReady(videoAdName, true);
    isShowVideoIcon = GameTest::IsVideoIconShow();
    if (isVideoReaay) Kesh::MyGameTj::VideoShow(videoAdName);
    // One of the three objects is chosen: ready with icons allowed gives the icon, ready without
    // icons gives the claim text, and not ready gives the locked text whatever the icon rule says.
    GameTest::MySetActive(rvIcon.Get(), isVideoReaay && isShowVideoIcon);
    GameTest::MySetActive(weijiesuoText.Get(), !isVideoReaay);
    GameTest::MySetActive(lingquText.Get(), isVideoReaay && !isShowVideoIcon);
}

void MyAdAuditSwitchV::OnEnable() {
    isVideoReaay = AD::IsVideoReady(videoAdName, true);
    isShowVideoIcon = GameTest::IsVideoIconShow();
    if (isVideoReaay) Kesh::MyGameTj::VideoShow(videoAdName);
    // The button depends on readiness alone, so where icons are not allowed it still appears, just
    // without its icon.
    GameTest::MySetActive(rvBtn.Get(), isVideoReaay);
    GameTest::MySetActive(rvIcon.Get(), isVideoReaay && isShowVideoIcon);
}

namespace Assets::Scripts::MyScripts {

void AuditSwitch::OnEnable() {
    if (!adImg) return;
    const bool icon = GameTest::IsVideoIconShow();
    if (adNames.empty()) {
        GameTest::MySetActive(adImg.Get(), icon);
        return;
    }
    GameTest::MySetActive(adImg.Get(), AD::IsVideoReady(adNames, true) && icon);
}

void AuditSwitchRVdock::OnEnable() {
    if (GameTest::isOppoChanel && adImg) {
        const bool icon = GameTest::IsVideoIconShow();
        GameTest::MySetActive(adImg.Get(), icon);
        GameTest::MySetActive(adText.Get(), !icon);
        GameTest::MySetActive(adBg.Get(), !icon);
        return;
    }
    GameTest::MySetActive(adImg.Get(), true);
    GameTest::MySetActive(adText.Get(), false);
    GameTest::MySetActive(adBg.Get(), false);
}

}  // namespace Assets::Scripts::MyScripts
