#pragma once
// The audio service. Opens SDL_mixer on first use when a device is available and not forbidden;
// otherwise it stays silent. Either way every request is recorded, so tests read back what was played.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class AudioClip;
class AudioSource;
class Node;
namespace detail {
struct AudioAccess;
}

struct AudioPlayRecord {
    std::string clip;        // the clip's name
    Handle<Node> source;     // the source's node; null for Audio::PlayClip
    std::string sourceName;  // the node's name when played
    bool oneShot = false;
    float volume = 1;  // the source's volume times the one-shot scale, 0 when muted
    float pitch = 1;
    bool loop = false;
    double time = 0;  // Time::time when played
};

enum class AudioBackend { None, Recorder, Mixer };  // None: not opened yet

// A sound started on the mixer; stopping it never cuts a later sound that reused the channel.
struct AudioVoice {
    int channel = -1;  // -1: silent (recorder only)
    uint64_t serial = 0;
};

class Audio final {
public:
    // Device
    static void ForceRecorder(bool value);  // true: never open a device (tests); closes an open one
    static AudioBackend Backend();          // opens on first call
    static void Shutdown();

    // Master controls
    static float MasterVolume();
    static void SetMasterVolume(float value);  // clamped to 0..1
    static bool Paused();
    static void SetPaused(bool value);  // pauses every channel (e.g. while an ad plays)

    // Plays a clip with no source (a UI sound)
    static void PlayClip(std::shared_ptr<AudioClip> clip, float volume = 1);

    // Records
    static const std::vector<AudioPlayRecord>& Played();
    static int CountPlayed(const std::string& clipName);
    static void ClearRecord();

private:
    friend class AudioSource;
    friend struct detail::AudioAccess;  // Audio.cpp's reset hook
    static AudioVoice Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    static void Stop(const AudioVoice& voice);
    static void SetVolume(const AudioVoice& voice, float volume);
    static void Record(AudioPlayRecord record);
    static void ResetForTests();  // clears records and volumes; keeps the backend choice (Engine::ResetForTests)
};

}  // namespace engine
