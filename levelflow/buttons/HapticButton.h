#pragma once
// The settings toggle for haptics: image 0 shows while haptics are off, image 1 while they are on, and
// the background shows Menus.SettingsEnabledIcon or SettingsDisabledIcon.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"

class HapticButton final : public engine::Behaviour {
public:
    engine::Handle<TulvoSDK::ExtendedButton> _hapticBtn;
    std::array<engine::Handle<engine::Image>, 2> _vibrateImages;
    engine::Handle<engine::Image> _background;

    void OnHapticClicked();  // toggles, refreshes, then a selection pulse (felt only when just switched on)
    void setHapticImage();

protected:
    void OnEnable() override;
};
