/*
 * Sets the image's visibility once per enable; a video that becomes ready later shows only after
 * the next enable.
 */
#include "shell/adscripts/AuditSwitch.h"

#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"

using Kesh::GameTest;

namespace Assets::Scripts::MyScripts {

void AuditSwitch::OnEnable() {
    if (!adImg) return;
    const bool icon = GameTest::IsVideoIconShow();
    if (adNames.empty()) {
        GameTest::MySetActive(adImg.Get(), icon);
        return;
    }
    // Readiness is the left operand, so it is asked for even when icons are not allowed.
    GameTest::MySetActive(adImg.Get(), Kesh::AD::IsVideoReady(adNames, true) && icon);
}

}  // namespace Assets::Scripts::MyScripts
