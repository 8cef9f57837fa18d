/*
 * Reads the state of a video offer and picks the object to show for it. The reading is a static
 * method, so other switches can share it.
 */
#include "shell/adscripts/MyAdAuditSwitch.h"

#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"
#include "shell/stats/MyGameTj.h"

using Kesh::GameTest;

void MyAdAuditSwitch::ReadVideoOffer(const std::string& videoAdName, bool& isVideoReady, bool& isShowVideoIcon) {
    isVideoReady = Kesh::AD::IsVideoReady(videoAdName, true);
    isShowVideoIcon = GameTest::IsVideoIconShow();
    // Counts on every call with a ready video, so call this once per showing.
    if (isVideoReady) Kesh::MyGameTj::VideoShow(videoAdName);
}

void MyAdAuditSwitch::OnEnable() {
    ReadVideoOffer(videoAdName, isVideoReaay, isShowVideoIcon);
    GameTest::MySetActive(rvIcon.Get(), isVideoReaay && isShowVideoIcon);
    GameTest::MySetActive(weijiesuoText.Get(), !isVideoReaay);
    GameTest::MySetActive(lingquText.Get(), isVideoReaay && !isShowVideoIcon);
}
