/*
 * Builds an audio source from the scene's record at wake, then starts or stops it by the Enabled
 * flag.
 */
#include "shell/audio/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"

void MusicManager::Awake() {
    instance = this;
    auto* source = GetNode()->AddComponent<engine::AudioSource>();
    source->SetClip(sounds_ZVRKT.clip);
    source->SetVolume(sounds_ZVRKT.volume);
    source->SetPitch(sounds_ZVRKT.pitch);
    source->SetLoop(sounds_ZVRKT.loop);
    sounds_ZVRKT.source = source;
}

void MusicManager::Start() { PlayOrStopMusic(Enabled); }

void MusicManager::OnDestroy() {
    // Cleared only by its holder: if A wakes, then B, destroying A leaves B as the instance.
    if (instance.Get() == this) instance.Reset();
}

void MusicManager::MusicEnabled(bool on) {
    // Stored as well as applied, so a choice made before Start is the one Start uses.
    Enabled = on;
    PlayOrStopMusic(on);
}

void MusicManager::PlayOrStopMusic(bool on) {
    auto* source = sounds_ZVRKT.source.Get();
    // There is no source before Awake, so early calls do nothing here.
    if (!source) return;
    if (on && !source->IsPlaying())
        source->Play();
    else if (!on && source->IsPlaying())
        source->Stop();
}
