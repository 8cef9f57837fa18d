/*
 * Creates the looping source on the first call, even one that turns music off, and reuses it on
 * later calls.
 */
#include "shell/audio/GameBgmManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"

void GameBgmManager::PlayOrStopMusic(bool on) {
    if (!myaudio) {
        auto* source = GetNode()->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Load("bgm"));
        source->SetVolume(0.7f);
        source->SetLoop(true);
        myaudio = source;
    }
    if (!myaudio) {
        engine::Log::Error("==========背景音乐不得行");
        return;
    }
    if (on) {
        // Stopping first rewinds the clip, so a track already playing starts over.
        myaudio->Stop();
        myaudio->Play();
    } else {
        myaudio->Stop();
    }
}
