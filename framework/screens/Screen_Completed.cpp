/*
 * Schedules the screen's own close on every enable and cancels it on disable, so a timer belongs
 * to one opening only.
 */
#include "framework/screens/Screen_Completed.h"

#include "engine/core/Bind.h"
#include "framework/config/GameConfig.h"

void Screen_Completed::OnEnable() {
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a config the screen stays for 3 seconds.
    float delay = config ? config->Menus.ScreenCompleted.DelayAfterLevelCompleteStars : 3.0f;
    closeLater.Kill();
    closeLater = engine::Tween::DelayedCall(delay, engine::Bind(this, &Screen_Completed::Close), true);
}

void Screen_Completed::OnDisable() { closeLater.Kill(); }
