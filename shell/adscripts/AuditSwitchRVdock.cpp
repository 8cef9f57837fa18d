/*
 * Chooses between the video image and the text with its background each time the object is
 * enabled.
 */
#include "shell/adscripts/AuditSwitchRVdock.h"

#include "shell/config/GameTest.h"

using Kesh::GameTest;

namespace Assets::Scripts::MyScripts {

void AuditSwitchRVdock::OnEnable() {
    // An unset image on Oppo skips this branch too, so the code below then hides the text and
    // background.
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
