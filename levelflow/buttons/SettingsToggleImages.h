#pragma once
// The look shared by the settings toggles: the background shows the enabled or disabled icon, and one
// of two images is active.
#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"

class SettingsToggleImages final {
public:
    // `on`: the enabled icon. Image 0 is active exactly when `on` equals `imageZeroWhen`, image 1 otherwise.
    static void Show(const engine::Handle<engine::Image>& background,
                     const std::array<engine::Handle<engine::Image>, 2>& images, bool on, bool imageZeroWhen);
};
