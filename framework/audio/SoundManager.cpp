/*
 * Both PlaySound overloads and PlaySFXCustom end in the base's PlaySFX. The overload by name finds
 * the record and passes it to the other one, which sets the source up before playing.
 */
#include "framework/audio/SoundManager.h"

#include "framework/config/GameConfig.h"

void SoundManager::PlaySound(eSFXTypes sfxToPlay) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return;
    auto it = config->Sound.SoundsDict.find(sfxToPlay);
    if (it == config->Sound.SoundsDict.end()) return;
    PlaySound(&it->second);
}

void SoundManager::PlaySound(const SoundVariables* soundVariables) {
    if (!soundVariables || soundVariables->Clip.empty()) return;
    auto* game = SFXGameAudioSource.Get();
    if (!game) return;
    game->SetVolume(soundVariables->Volume);
    game->SetPitch(soundVariables->Pitch);
    // The volume is already on the source, so the scale stays 1; passing it here would apply it
    // twice.
    PlaySFX(engine::AudioClip::Load(soundVariables->Clip), 1);
}

void SoundManager::PlaySFXCustom(std::shared_ptr<engine::AudioClip> clip, float volume) {
    if (auto* game = SFXGameAudioSource.Get()) {
        game->SetVolume(volume);
        // The source may still have the pitch of the previous effect.
        game->SetPitch(1);
    }
    PlaySFX(std::move(clip), 1);
}
