/*
 * Ties the music button to the sound manager's mute, then redraws from the saved mute flag, so the
 * look follows the stored setting and not the click.
 */
#include "levelflow/buttons/MusicButton.h"

#include "framework/audio/SoundManager.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/buttons/SettingsToggleImages.h"

void MusicButton::OnEnable() {
    // Setup is skipped on a button already set up, as OnEnable can run many times.
    if (auto* button = _musicBtn.Get(); button && !button->_IsSetup())
        button->Setup([h = engine::Handle<MusicButton>(this)] {
            if (h) h->OnHapticClicked();
        });
    setMusicImage();
}

void MusicButton::OnHapticClicked() {
    if (auto* sound = SoundManager::Instance()) sound->ToggleMusicMute();
    setMusicImage();
}

void MusicButton::setMusicImage() {
    SettingsToggleImages::Show(_background, _musicImages, !TulvoSDK::PlayerPrefManagerBase::IsMusicMuted(), true);
}
