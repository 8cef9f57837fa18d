#pragma once
// The game's three audio sources (music, game effects, interface clicks) and the two saved mute flags,
// applied to the sources when the manager wakes and on every change. Every source that exists follows
// its flag, whichever of the others is missing.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"

class SoundManager;

class SoundManagerBase : public TulvoSDK::SceneSingleton<SoundManager> {
public:
    static inline engine::Event<bool> OnSFXStateChanged;  // the new effects-mute flag, after it is stored

    // Scene wiring
    engine::Handle<engine::AudioSource> MusicSource;
    engine::Handle<engine::AudioSource> SFXGameAudioSource;
    engine::Handle<engine::AudioSource> SFXUIAudioSource;
    std::shared_ptr<engine::AudioClip> UIClickSFX;

    // Flags (saved keys "IsMusicMuted" and "IsSFXMuted")
    static bool IsMusicMuted();
    static void SetIsMusicMuted(bool value);
    static bool IsSFXMuted();
    static void SetIsSFXMuted(bool value);  // raises OnSFXStateChanged

    // Playing
    virtual void PlayUIClickSound();
    virtual void PlaySFX(std::shared_ptr<engine::AudioClip> clip, float i_VolumeScale);  // ignored at 0 or less
    virtual void PlayMusic(std::shared_ptr<engine::AudioClip> clip);
    virtual void PlayMusic();

    // Muting
    virtual void ToggleMusicMute();
    virtual void SetMusicMute(bool i_IsMute);
    virtual void ToggleSFXMute();
    virtual void SetSFXMute(bool i_IsMute);
    void PauseGameMusicEvent(bool obj);  // true: mute both, remembering the flags; false: restore them
    void UpdateAudioSourcesMuteState();

    int ExecutionOrder() const override { return eExecutionOrderBase::SoundManager; }

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGameReset() {}

private:
    bool _lastMusicState = false;
    bool _lastSFXState = false;
    engine::Subscription gameReset;
};
