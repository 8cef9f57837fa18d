#pragma once
// Background music from the packaged clip "bgm" (created on first access, kept across scene loads).
#include "engine/core/Handle.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class AudioSource;
}

class GameBgmManager final : public Kesh::SingletonBehaviour<GameBgmManager> {
public:
    static constexpr const char* FullTypeName = "GameBgmManager";

    void PlayOrStopMusic(bool on);  // on plays from the start, also when already playing
    engine::AudioSource* Source() const { return myaudio.Get(); }

private:
    engine::Handle<engine::AudioSource> myaudio;
};
