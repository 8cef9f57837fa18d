/*
 * A haptics toggle whose picture follows the stored preference. It is redrawn on enable and after
 * each click.
 */
#include "levelflow/buttons/HapticButton.h"

#include "engine/core/Node.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/buttons/SettingsToggleImages.h"

void HapticButton::OnEnable() {
    // A button that is already set up keeps its handler, so enabling again does not bind the click
    // anew.
    if (auto* button = _hapticBtn.Get(); button && !button->_IsSetup())
        button->Setup([h = engine::Handle<HapticButton>(this)] {
            if (h) h->OnHapticClicked();
        });
    setHapticImage();
}

void HapticButton::OnHapticClicked() {
    auto* manager = HapticManager::Instance();
    // Without a manager the stored preference is flipped directly, so the switch still works but
    // no pulse follows.
    if (manager)
        manager->ToggleEnable();
    else
        TulvoSDK::PlayerPrefManagerBase::SetIsHapticEnabled(!TulvoSDK::PlayerPrefManagerBase::IsHapticEnabled());
    setHapticImage();
    if (manager) manager->Haptic(HapticTypes::Selection, false, true);
}

void HapticButton::setHapticImage() {
    bool on = TulvoSDK::PlayerPrefManagerBase::IsHapticEnabled();
    SettingsToggleImages::Show(_background, _vibrateImages, on, /*imageZeroWhen=*/false);
}
