/*
 * Takes its state from the shared offer query, which also does the counting. A ready video without
 * icon permission shows the button alone.
 */
#include "shell/adscripts/MyAdAuditSwitchV.h"

#include "shell/adscripts/MyAdAuditSwitch.h"
#include "shell/config/GameTest.h"

using Kesh::GameTest;

void MyAdAuditSwitchV::OnEnable() {
    MyAdAuditSwitch::ReadVideoOffer(videoAdName, isVideoReaay, isShowVideoIcon);
    GameTest::MySetActive(rvBtn.Get(), isVideoReaay);
    GameTest::MySetActive(rvIcon.Get(), isVideoReaay && isShowVideoIcon);
}
