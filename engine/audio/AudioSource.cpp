/*
 * Drives one main voice and a list of layered one-shots through Audio. Whether the main clip is
 * playing is worked out from the unscaled clock, the clip's length and the pitch, not asked of the
 * mixer, so it holds even when no channel was obtained. Volume and mute changes reach the main
 * voice at once, while one-shots keep the volume they started with.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"

namespace engine {

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (playing) Audio::SetVolume(voice, EffectiveVolume());
}

void AudioSource::SetPitch(float value) { pitch = std::max(value, 0.0f); }

void AudioSource::SetMute(bool value) {
    mute = value;
    if (playing) Audio::SetVolume(voice, EffectiveVolume());
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + GetNode()->Name() + "': Play without a clip");
        return;
    }
    Audio::Stop(voice);
    AudioPlayRecord r;
    r.clip = clip->Name();
    r.source = GetNode();
    r.sourceName = GetNode()->Name();
    r.volume = EffectiveVolume();
    r.pitch = pitch;
    r.loop = loop;
    r.time = Time::time;
    // Recorded before Start, so the play is noted whether or not a voice is obtained.
    Audio::Record(std::move(r));
    voice = Audio::Start(clip, EffectiveVolume(), loop);
    playing = true;
    startedAt = Time::unscaledTime;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on '" + GetNode()->Name() + "': PlayOneShot without a clip");
        return;
    }
    // Volume 0.5 with scale 3 gives 1.5, cut to 1; a muted source gives 0.
    float v = std::clamp(EffectiveVolume(std::max(volumeScale, 0.0f)), 0.0f, 1.0f);
    AudioPlayRecord r;
    r.clip = oneShot->Name();
    r.source = GetNode();
    r.sourceName = GetNode()->Name();
    r.oneShot = true;
    r.volume = v;
    r.pitch = pitch;
    r.time = Time::time;
    Audio::Record(std::move(r));
    std::erase_if(oneShots, [](const AudioVoice& x) { return x.channel < 0; });
    if (auto started = Audio::Start(oneShot, v, false); started.channel >= 0) oneShots.push_back(started);
}

void AudioSource::Stop() {
    Audio::Stop(voice);
    voice = {};
    for (auto& v : oneShots) Audio::Stop(v);
    oneShots.clear();
    playing = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing || !clip) return false;
    if (loop) return true;
    if (pitch <= 0) return true;  // a paused rate never reaches the end
    // A 3 s clip at pitch 2 ends after 1.5 s.
    return Time::unscaledTime - startedAt < clip->Length() / pitch;
}

float AudioSource::PlaybackTime() const {
    if (!IsPlaying()) return 0;
    float t = static_cast<float>(Time::unscaledTime - startedAt) * pitch;
    float length = clip->Length();
    // Looping wraps: 5 s into a 2 s clip reads 1. The length check keeps fmod from a zero divisor.
    return loop && length > 0 ? std::fmod(t, length) : t;
}

void AudioSource::OnEnable() {
    // The first OnEnable comes before Start, which does the playing then; hasStarted keeps the
    // clip from starting twice.
    if (playOnAwake && hasStarted) Play();
}

void AudioSource::Start() {
    hasStarted = true;
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
