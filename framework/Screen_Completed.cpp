/*
 * Closes the screen by itself a configured time after it is enabled, unless it is disabled first.
 */
#include "framework/Screen_Completed.h"

#include "framework/GameConfig.h"

void Screen_Completed::OnEnable() {
    auto* config = TulvoSDK::GameConfig::Instance();
    float delay = config ? config->Menus.ScreenCompleted.DelayAfterLevelCompleteStars : 3.0f;
    engine::Handle<Screen_Completed> self(this);
    // A close pending from an earlier enable would cut the new delay short.
    closeLater.Kill();
    closeLater = engine::Tween::DelayedCall(
        delay,
        [self] {
            if (self) self->Close();
        },
        true);
}

void Screen_Completed::OnDisable() { closeLater.Kill(); }
