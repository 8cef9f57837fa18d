/*
 * Switches the engine's global audio pause around an ad, with one saved flag shared by Mute,
 * Record and Restore.
 */
#include "bridge/extend/Sound.h"

#include "bridge/BridgeReset.h"
#include "bridge/core/CoreManager.h"
#include "engine/audio/Audio.h"

namespace Zeph::Extend {

void Sound::Mute() {
    CoreManager::LogLine("Sound", "Sound 保存打开广告前，音效状态");
    // Must be read before pausing; otherwise saved would always be true and Restore would leave
    // the game silent.
    saved = AudioPaused();
    SetAudioPaused(true);
}

void Sound::Restore() {
    CoreManager::LogLine("Sound", "Sound 恢复打开广告前，音效状态");
    SetAudioPaused(saved);
}

void Sound::Record() {
    CoreManager::LogLine("Sound", "Sound 保存当前，音效状态");
    saved = AudioPaused();
}

bool Sound::AudioPaused() { return engine::Audio::Paused(); }

void Sound::SetAudioPaused(bool paused) {
    BridgeReset::EnsureHook();
    engine::Audio::SetPaused(paused);
}

void Sound::ResetForTests() {
    saved = true;
    engine::Audio::SetPaused(false);
}

}  // namespace Zeph::Extend
