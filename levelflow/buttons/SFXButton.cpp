/*
 * Ties the effects button to the sound manager's mute and redraws from the saved mute flag, at
 * each enable and after each click.
 */
#include "levelflow/buttons/SFXButton.h"

#include "framework/audio/SoundManager.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/buttons/SettingsToggleImages.h"

void SFXButton::OnEnable() {
    // A button already set up is skipped, since this runs at every enable.
    if (auto* button = _sfxButton.Get(); button && !button->_IsSetup())
        button->Setup([h = engine::Handle<SFXButton>(this)] {
            if (h) h->OnHapticClicked();
        });
    setSFXImage();
}

void SFXButton::OnHapticClicked() {
    if (auto* sound = SoundManager::Instance()) sound->ToggleSFXMute();
    setSFXImage();
}

void SFXButton::setSFXImage() {
    SettingsToggleImages::Show(_background, _sfxImages, !TulvoSDK::PlayerPrefManagerBase::IsSFXMuted(), true);
}
