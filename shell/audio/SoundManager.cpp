/*
 * Keeps one entry per path in soundDict, and every play method gets its audio source through
 * getSoundInfo, which creates it on demand. Volume is set per group, music or sounds, while
 * looping is set again on each play. Delayed stops are routines on the runner, which Update and
 * LateUpdate drive.
 */
#include "shell/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace Kesh {

// An entry with a live source is returned as it is and isMusic is ignored; only a new source takes
// its group's volume. The reference stays valid while other paths are added, since std::map
// doesn't move its elements.
SoundManager::SoundInfo& SoundManager::getSoundInfo(const std::string& path, bool isMusic) {
    auto it = soundDict.find(path);
    // An entry whose source has been destroyed is not enough: a new child is made and stored in
    // the same entry.
    if (it != soundDict.end() && it->second.source) return it->second;
    engine::Node* child = engine::Node::Create(path, GetNode());
    auto* source = child->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Load("Sound/" + path));
    source->SetVolume(isMusic ? musicVolume : soundVolume);
    source->SetLoop(false);
    SoundInfo& info = soundDict[path];
    info.path = path;
    info.isMusic = isMusic;
    info.source = source;
    return info;
}

void SoundManager::ResumeOrStart(engine::AudioSource& source) {
    if (!source.IsPlaying()) source.Play();
}

void SoundManager::CancelDelayedStop(SoundInfo& info) {
    if (info.coDelayPause) runner.Stop(info.coDelayPause);
    info.coDelayPause = 0;
}

engine::AudioSource* SoundManager::Source(const std::string& path) const {
    auto it = soundDict.find(path);
    return it == soundDict.end() ? nullptr : it->second.source.Get();
}

// ---- Music

void SoundManager::PlayBgm(const std::string& path) {
    if (currBgm != path) StopBgm();
    currBgm = path;
    PlayMusic(path);
}

void SoundManager::StopBgm() { StopMusic(currBgm); }

void SoundManager::PlayMusic(const std::string& path) {
    SoundInfo& info = getSoundInfo(path, true);
    // Moves a path first played as a sound into the music group, so later SetMusic calls reach it.
    info.isMusic = true;
    info.source->SetLoop(true);
    ResumeOrStart(*info.source);
}

void SoundManager::StopMusic(const std::string& path) {
    if (auto* source = Source(path)) source->Stop();
}

void SoundManager::SetMusic(bool isOn) {
    // Muting only sets the volume to 0, so tracks run on silently. Sources created while muted
    // start at 0 too.
    musicVolume = isOn ? 1.0f : 0.0f;
    for (auto& [path, info] : soundDict)
        if (info.isMusic && info.source) info.source->SetVolume(musicVolume);
}

// ---- Sounds

void SoundManager::SetSound(bool isOn) {
    soundVolume = isOn ? 1.0f : 0.0f;
    for (auto& [path, info] : soundDict)
        if (!info.isMusic && info.source) info.source->SetVolume(soundVolume);
}

void SoundManager::PlaySound(const std::string& path) {
    SoundInfo& info = getSoundInfo(path, false);
    info.source->SetLoop(false);
    info.source->Play();
}

void SoundManager::PlaySoundContinue(const std::string& path) {
    SoundInfo& info = getSoundInfo(path, false);
    info.source->SetLoop(false);
    ResumeOrStart(*info.source);
}

void SoundManager::PlaySoundLoop(const std::string& path) {
    SoundInfo& info = getSoundInfo(path, false);
    info.source->SetLoop(true);
    ResumeOrStart(*info.source);
}

void SoundManager::PlaySoundLoopStop(const std::string& path, float seconds) {
    PlaySoundLoop(path);
    SoundInfo& info = soundDict[path];
    // Each trigger cancels the pending stop and starts a new one: calls at 0, 0.1 and 0.15 s stop
    // the loop at about 0.35 s.
    CancelDelayedStop(info);
    // The manager and path are parameters, not captures, because the coroutine keeps copies of its
    // parameters, while captures would end with this lambda.
    auto stopLater = [](SoundManager* self, std::string p) -> TaskRoutine {
        co_yield Wait::Realtime(LoopStopSeconds);
        auto it = self->soundDict.find(p);
        if (it == self->soundDict.end()) co_return;
        if (auto* source = it->second.source.Get()) source->Stop();
        // Zero means no stop is pending, so CancelDelayedStop won't pass the runner a finished
        // routine.
        it->second.coDelayPause = 0;
    };
    info.coDelayPause = runner.Start(stopLater(this, path), "PlaySoundLoopStop " + path);
}

void SoundManager::StopSoundLoop(const std::string& path) {
    auto it = soundDict.find(path);
    if (it == soundDict.end()) return;
    if (auto* source = it->second.source.Get()) source->Stop();
    CancelDelayedStop(it->second);
}

// ---- Once a frame

void SoundManager::Update() {
    // Runs before the early return below, so delayed stops also advance in a frame that finds no
    // listener.
    runner.RunFramePass();
    const auto& listeners = engine::AudioListener::Enabled();
    if (listeners.empty()) {
        GetNode()->AddComponent<engine::AudioListener>();
        return;
    }
    // The first listener stays and the rest are destroyed; of three, indices 1 and 2 go.
    for (size_t i = 1; i < listeners.size(); ++i) engine::Engine::Destroy(listeners[i]);
}

}  // namespace Kesh
