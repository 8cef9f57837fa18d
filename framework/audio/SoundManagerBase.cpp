/*
 * Keeps the mute flags in the player preferences and copies them to the audio sources.
 * SetMusicMute and SetSFXMute store a flag and then refresh the sources from the stored values;
 * the toggles and the pause event go through them. The static setters only store, so a caller
 * using them directly must refresh the sources itself.
 */
#include "framework/audio/SoundManagerBase.h"

#include "framework/audio/SoundManager.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

using TulvoSDK::PlayerPrefManagerBase;

bool SoundManagerBase::IsMusicMuted() { return PlayerPrefManagerBase::IsMusicMuted(); }
void SoundManagerBase::SetIsMusicMuted(bool value) { PlayerPrefManagerBase::SetIsMusicMuted(value); }
bool SoundManagerBase::IsSFXMuted() { return PlayerPrefManagerBase::IsSFXMuted(); }
void SoundManagerBase::SetIsSFXMuted(bool value) {
    PlayerPrefManagerBase::SetIsSFXMuted(value);
    // Raised even if the value is unchanged, and before SetSFXMute refreshes the sources.
    OnSFXStateChanged.Raise(value);
}

// Sources must be wired by now to pick up the saved flags; one assigned later waits for the next
// refresh.
void SoundManagerBase::OnAwakeEvent() { UpdateAudioSourcesMuteState(); }

void SoundManagerBase::OnEnable() {
    gameReset = TulvoSDK::GameManagerBase::OnGameReset.Subscribe([h = engine::Handle<SoundManagerBase>(this)] {
        if (h) h->OnGameReset();
    });
}

void SoundManagerBase::OnDisable() { gameReset = {}; }

void SoundManagerBase::UpdateAudioSourcesMuteState() {
    if (auto* music = MusicSource.Get()) music->SetMute(IsMusicMuted());
    // The effects flag follows the interface source: a scene without one leaves its game source as it is.
    auto* ui = SFXUIAudioSource.Get();
    if (!ui) return;
    bool sfxMuted = IsSFXMuted();
    if (auto* game = SFXGameAudioSource.Get()) game->SetMute(sfxMuted);
    ui->SetMute(sfxMuted);
}

void SoundManagerBase::PlayUIClickSound() {
    if (auto* ui = SFXUIAudioSource.Get(); ui && UIClickSFX) ui->PlayOneShot(UIClickSFX);
}

void SoundManagerBase::PlaySFX(std::shared_ptr<engine::AudioClip> clip, float i_VolumeScale) {
    // The null test lets a caller pass on the result of a load without checking it.
    if (i_VolumeScale <= 0 || !clip) return;
    if (auto* game = SFXGameAudioSource.Get()) game->PlayOneShot(std::move(clip), i_VolumeScale);
}

void SoundManagerBase::PlayMusic(std::shared_ptr<engine::AudioClip> clip) {
    // The clip is set first so that Play starts the new one.
    if (auto* music = MusicSource.Get()) music->SetClip(std::move(clip));
    PlayMusic();
}

void SoundManagerBase::PlayMusic() {
    if (auto* music = MusicSource.Get()) music->Play();
}

void SoundManagerBase::ToggleMusicMute() { SetMusicMute(!IsMusicMuted()); }
void SoundManagerBase::ToggleSFXMute() { SetSFXMute(!IsSFXMuted()); }

void SoundManagerBase::SetMusicMute(bool i_IsMute) {
    SetIsMusicMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::SetSFXMute(bool i_IsMute) {
    SetIsSFXMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::PauseGameMusicEvent(bool obj) {
    if (obj) {
        // The flags must be read before muting, which overwrites them. With music on and effects
        // muted, this stores false and true; the later call with false brings the music back and
        // leaves the effects muted.
        _lastMusicState = IsMusicMuted();
        _lastSFXState = IsSFXMuted();
        SetMusicMute(true);
        SetSFXMute(true);
    } else {
        SetMusicMute(_lastMusicState);
        SetSFXMute(_lastSFXState);
    }
}
