/*
 * Draws an on or off state on a toggle, skipping whatever image or config is absent.
 */
#include "levelflow/buttons/SettingsToggleImages.h"

#include "engine/core/Node.h"
#include "framework/config/GameConfig.h"

void SettingsToggleImages::Show(const engine::Handle<engine::Image>& background,
                                const std::array<engine::Handle<engine::Image>, 2>& images, bool on,
                                bool imageZeroWhen) {
    if (auto* image = background.Get()) {
        if (auto* config = TulvoSDK::GameConfig::Instance())
            image->SetSprite(on ? config->Menus.SettingsEnabledIcon : config->Menus.SettingsDisabledIcon);
    }
    // With imageZeroWhen true, image 0 marks the on state. With false it marks the off state: on
    // false gives false == false, so image 0 shows.
    bool zero = on == imageZeroWhen;
    if (auto* image = images[0].Get()) image->GetNode()->SetActive(zero);
    if (auto* image = images[1].Get()) image->GetNode()->SetActive(!zero);
}
