#pragma once
// Plays clips by their resource path below "Sound/": one child object and audio source per path,
// music (looping, one background track at a time) and sounds, each group muted as a whole. A looped
// sound can be re-triggered to keep it playing: it stops 0.2 s of real time after the last trigger.
// Once a frame it keeps exactly one audio listener in the scene.
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/RoutineRunner.h"

namespace Kesh {

class SoundManager final : public SingletonBehaviour<SoundManager> {
public:
    static constexpr const char* FullTypeName = "Kesh.SoundManager";
    static constexpr float LoopStopSeconds = 0.2f;

    struct SoundInfo {
        std::string path;
        bool isMusic = false;
        engine::Handle<engine::AudioSource> source;
        RoutineRunner::Id coDelayPause = 0;  // the pending delayed stop
    };

    // Music
    void PlayBgm(const std::string& path);  // the playing track goes on; another one replaces it
    void StopBgm();
    void PlayMusic(const std::string& path);
    void StopMusic(const std::string& path);
    void SetMusic(bool isOn);

    // Sounds
    void SetSound(bool isOn);
    void PlaySound(const std::string& path);          // from the start
    void PlaySoundContinue(const std::string& path);  // goes on when playing
    void PlaySoundLoop(const std::string& path);
    void PlaySoundLoopStop(const std::string& path, float seconds);  // stops 0.2 s after the last call
    void StopSoundLoop(const std::string& path);

    // Queries
    const std::string& CurrBgm() const { return currBgm; }
    engine::AudioSource* Source(const std::string& path) const;  // null when never played

    float musicVolume = 1;
    float soundVolume = 1;

protected:
    void Update() override;
    void LateUpdate() override { runner.RunEndOfFramePass(); }

private:
    SoundInfo& getSoundInfo(const std::string& path, bool isMusic);
    static void ResumeOrStart(engine::AudioSource& source);
    void CancelDelayedStop(SoundInfo& info);

    std::string currBgm;
    std::map<std::string, SoundInfo> soundDict;
    RoutineRunner runner;
};

}  // namespace Kesh
