#pragma once
// The settings toggle for sound effects: image 0 shows while effects play, image 1 while they are muted.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"

class SFXButton final : public engine::Behaviour {
public:
    engine::Handle<TulvoSDK::ExtendedButton> _sfxButton;
    std::array<engine::Handle<engine::Image>, 2> _sfxImages;
    engine::Handle<engine::Image> _background;

    void OnHapticClicked();  // the click: toggles the effects mute, then refreshes
    void setSFXImage();

protected:
    void OnEnable() override;
};
