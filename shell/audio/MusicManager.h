#pragma once
// A scene's music player: the last one to wake is the instance; it plays its record's clip while
// Enabled, without restarting music that already plays.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

struct Sound_ZVRKT {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    engine::Handle<engine::AudioSource> source;  // made at wake
    bool loop = true;
};

class MusicManager final : public engine::Behaviour {
public:
    static MusicManager* Instance() { return instance.Get(); }

    // Scene data
    bool Enabled = true;
    Sound_ZVRKT sounds_ZVRKT;

    // Commands
    void MusicEnabled(bool on);
    void PlayOrStopMusic(bool on);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<MusicManager> instance;
};
