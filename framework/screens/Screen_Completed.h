#pragma once
// The level-complete screen: closes itself Menus.ScreenCompleted.DelayAfterLevelCompleteStars unscaled
// seconds after it opens.
#include "engine/tween/Tween.h"
#include "framework/screens/ScreenBase.h"

class Screen_Completed final : public TulvoSDK::ScreenBase {
protected:
    void OnEnable() override;
    void OnDisable() override;  // a pending close is dropped, so a later opening keeps its full time

private:
    engine::Tween closeLater;
};
