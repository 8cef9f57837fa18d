#pragma once
// The level-failed screen: shows the level and restarts the game on a tap.
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/screens/ScreenBase.h"

class Screen_Fail final : public TulvoSDK::ScreenBase {
public:
    static constexpr const char* LevelPrefix = "关卡 ";

    // References (deep children "LevelID" and "TapToRestartButton")
    engine::Handle<engine::Text> _levelNumber;
    engine::Handle<TulvoSDK::ExtendedButton> _tapToRestartBtn;
    void SetRefs() override;

    // Button handler
    void OnTapToRestart();  // game reset, then closed

protected:
    void OnEnable() override;
};
