#pragma once
// Plays clips from its node. Play() starts the source's own clip (restarting it); PlayOneShot() layers a
// clip on top without touching the source's clip or IsPlaying(). Playback time follows the game clock, so
// IsPlaying() is deterministic: a non-looping clip stops after its length divided by the pitch
// (on the unscaled clock, since sound ignores the time scale).
// Disabling or destroying the source stops what it plays.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

class AudioSource final : public Behaviour {
public:
    // Settings
    std::shared_ptr<AudioClip> Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value);  // clamped to 0..1
    float Pitch() const { return pitch; }
    void SetPitch(float value);  // playback rate; the mixer plays at 1, the clock honours it
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Commands
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();  // the source's clip and its one-shots

    // Queries
    bool IsPlaying() const;
    float PlaybackTime() const;  // seconds into the clip, 0 when stopped

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;  // stops

private:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool playing = false;
    bool hasStarted = false;
    double startedAt = 0;  // Time::unscaledTime when Play() ran: sound ignores the time scale
    AudioVoice voice;
    std::vector<AudioVoice> oneShots;
    float EffectiveVolume(float scale = 1) const { return mute ? 0.0f : volume * scale; }
};

}  // namespace engine
