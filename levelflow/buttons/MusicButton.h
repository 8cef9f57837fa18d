#pragma once
// The settings toggle for music: image 0 shows while music plays, image 1 while it is muted.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"

class MusicButton final : public engine::Behaviour {
public:
    engine::Handle<TulvoSDK::ExtendedButton> _musicBtn;
    std::array<engine::Handle<engine::Image>, 2> _musicImages;
    engine::Handle<engine::Image> _background;

    void OnHapticClicked();  // the click: toggles the music mute, then refreshes
    void setMusicImage();

protected:
    void OnEnable() override;
};
