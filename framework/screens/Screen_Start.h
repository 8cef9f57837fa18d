#pragma once
// The home screen: closes when a level starts (the level starts with the first tap on a doll, not on
// this screen). Keeps the red-packet entry visible until a first level has been completed.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/screens/ScreenBase.h"

class Screen_Start final : public TulvoSDK::ScreenBase {
public:
    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _tapToStartBtn;
    engine::Handle<TulvoSDK::ExtendedButton> _hapticBtn;
    std::vector<engine::Handle<engine::Image>> _vibrateImages =
        std::vector<engine::Handle<engine::Image>>(2);  // never refreshed
    engine::Handle<engine::Node> hongbaoBtn;            // the red-packet entry

    // Button handlers
    void OnTapToStart() {}
    void OnHapticClicked();  // haptics switched, then a selection pulse

protected:
    void OnEnable() override;
    void OnDisable() override;  // the red-packet entry hides once "HighScoreLevel" is past 1

private:
    void OnLevelStarted();
    engine::Subscription levelStarted;
};
