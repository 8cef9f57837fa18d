#include "bridge/extend/Sound.h"

#include "bridge/BridgeReset.h"
#include "bridge/core/CoreManager.h"

namespace Zeph::Extend {

void Sound::Mute() {
    CoreManager::LogLine("Sound", "Sound 保存打开广告前，音效状态");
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

bool Sound::AudioPaused() { return getPause ? getPause() : builtInPause; }

void Sound::SetAudioPaused(bool paused) {
    BridgeReset::EnsureHook();
    if (setPause)
        setPause(paused);
    else
        builtInPause = paused;
}

void Sound::SetAudioPauseAccessors(std::function<bool()> get, std::function<void(bool)> set) {
    getPause = std::move(get);
    setPause = std::move(set);
}

void Sound::ResetForTests() {
    saved = true;
    builtInPause = false;  // accessors plugged in by the audio module stay
}

}  // namespace Zeph::Extend
