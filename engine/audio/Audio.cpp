/*
 * Plays clips on SDL_mixer channels and keeps a list of play records. The backend is chosen on the
 * first call to Backend, which falls back to the recorder when no mixer opens. Start decodes a
 * clip if needed, takes a free channel and returns a voice made of channel and serial, which Stop
 * and SetVolume check before touching the channel. All of this shares one State, reached through
 * S, which also registers the reset hook on first access.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"

namespace engine {

namespace detail {
// Audio names this struct a friend, which lets the hook in S reach the private ResetForTests.
struct AudioAccess {
    static void Reset() { Audio::ResetForTests(); }
};
}  // namespace detail

namespace {

constexpr int Channels = 32;

struct State {
    AudioBackend backend = AudioBackend::None;
    bool forceRecorder = false;
    bool resetHooked = false;
    float master = 1;
    bool paused = false;
    std::vector<AudioPlayRecord> records;
    // Volumes before the master is applied, so a change of master can be worked out afresh for
    // each channel.
    float channelVolume[Channels] = {};
    // The serial of the latest sound on each channel; a voice with another serial is out of date.
    uint64_t channelSerial[Channels] = {};
    uint64_t nextSerial = 1;
    uint64_t mixerGeneration = 0;    // rises each time the mixer opens
    std::vector<Mix_Chunk*> chunks;  // decoded by the open mixer; freed when their clip goes or the mixer closes
};

State& S() {
    static State s;
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::AddResetHook([] { detail::AudioAccess::Reset(); });
    }
    return s;
}

void ApplyChannelVolume(int channel) {
    auto& s = S();
    // Adding 0.5 rounds to the nearest step. MIX_MAX_VOLUME is 128, so 0.7 at full master is 89.6
    // and becomes 90.
    Mix_Volume(channel, static_cast<int>(s.channelVolume[channel] * s.master * MIX_MAX_VOLUME + 0.5f));
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no audio device (") + SDL_GetError() + "); sounds are recorded, not heard");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("Audio: the mixer did not open (") + Mix_GetError() +
                  "); sounds are recorded, not heard");
        // Balances the successful SDL_InitSubSystem above, since Shutdown does this only for an
        // open mixer.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // Chunks decoded under an earlier opening no longer match this number, so ChunkOf decodes
    // those clips again.
    ++S().mixerGeneration;
    Mix_AllocateChannels(Channels);
    return true;
}

Mix_Chunk* ChunkOf(AudioClip& clip) {
    uint64_t generation = S().mixerGeneration;
    if (auto* chunk = static_cast<Mix_Chunk*>(clip.MixerChunk(generation))) return chunk;
    const auto& bytes = clip.Bytes();
    if (bytes.empty()) return nullptr;
    // SDL reads straight from the clip's bytes without copying them; the final 1 makes the loader
    // close the stream itself.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::Warning("Audio: could not decode '" + clip.Name() + "' (" + Mix_GetError() + "); it stays silent");
        return nullptr;
    }
    S().chunks.push_back(chunk);
    clip.SetMixerChunk(chunk, generation, [](void* c, uint64_t made) {
        // A chunk of an earlier opening was already freed when that mixer closed.
        auto& s = S();
        // Prevents a double free. A chunk made in generation 1 was freed by Shutdown, so when its
        // clip goes during generation 2 the numbers differ and nothing happens.
        if (s.backend != AudioBackend::Mixer || s.mixerGeneration != made) return;
        std::erase(s.chunks, static_cast<Mix_Chunk*>(c));
        Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
    });
    return chunk;
}

}  // namespace

void Audio::ForceRecorder(bool value) {
    auto& s = S();
    s.forceRecorder = value;
    if (value && s.backend == AudioBackend::Mixer) Shutdown();
    // Set after Shutdown, which leaves None behind. Passing false only lifts the ban: a backend
    // already on Recorder stays there until Shutdown is called.
    if (value) s.backend = AudioBackend::Recorder;
}

AudioBackend Audio::Backend() {
    auto& s = S();
    if (s.backend == AudioBackend::None) {
        s.backend = (!s.forceRecorder && OpenMixer()) ? AudioBackend::Mixer : AudioBackend::Recorder;
        if (s.backend == AudioBackend::Mixer) Log::Info("Audio: mixer open");
    }
    return s.backend;
}

void Audio::Shutdown() {
    auto& s = S();
    if (s.backend == AudioBackend::Mixer) {
        // Order matters: channels stop before their chunks are freed, and the chunks go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : s.chunks) Mix_FreeChunk(chunk);  // clips still holding them decode again later
        s.chunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Back to None, so the next call to Backend chooses again and may reopen the device.
    s.backend = AudioBackend::None;
}

float Audio::MasterVolume() { return S().master; }

void Audio::SetMasterVolume(float value) {
    auto& s = S();
    s.master = std::clamp(value, 0.0f, 1.0f);
    // Reads the field rather than calling Backend, so setting the volume does not open a device.
    // Later sounds pick up the master in Start.
    if (s.backend == AudioBackend::Mixer)
        for (int c = 0; c < Channels; ++c) ApplyChannelVolume(c);
}

bool Audio::Paused() { return S().paused; }

void Audio::SetPaused(bool value) {
    auto& s = S();
    // Kept even with no mixer open, because Start checks it for sounds that begin later.
    s.paused = value;
    if (s.backend != AudioBackend::Mixer) return;
    if (value)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void Audio::PlayClip(std::shared_ptr<AudioClip> clip, float volume) {
    if (!clip) return;
    AudioPlayRecord r;
    r.clip = clip->Name();
    r.oneShot = true;
    r.volume = std::clamp(volume, 0.0f, 1.0f);
    r.time = Time::time;
    // Recorded before Start, so the request is listed even when no sound comes out. The recorded
    // volume leaves out the master.
    Record(std::move(r));
    Start(clip, volume, false);
}

const std::vector<AudioPlayRecord>& Audio::Played() { return S().records; }

int Audio::CountPlayed(const std::string& clipName) {
    auto& r = S().records;
    return static_cast<int>(std::count_if(r.begin(), r.end(), [&](auto& x) { return x.clip == clipName; }));
}

void Audio::ClearRecord() { S().records.clear(); }

void Audio::Record(AudioPlayRecord record) { S().records.push_back(std::move(record)); }

AudioVoice Audio::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip || Backend() != AudioBackend::Mixer) return {};
    Mix_Chunk* chunk = ChunkOf(*clip);
    if (!chunk) return {};
    // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a single
    // play.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) return {};  // every channel busy: this sound is dropped
    auto& s = S();
    s.channelVolume[channel] = std::clamp(volume, 0.0f, 1.0f);
    // A fresh serial retires older voices on this channel. If voice {3, 7} has ended and {3, 8}
    // now plays, Stop with the old voice finds 8 instead of 7 and does nothing.
    s.channelSerial[channel] = s.nextSerial++;
    ApplyChannelVolume(channel);
    // Mix_Pause(-1) reached just the channels active at that time, so a sound started during a
    // pause is paused here and resumes with the others.
    if (s.paused) Mix_Pause(channel);
    return {channel, s.channelSerial[channel]};
}

void Audio::Stop(const AudioVoice& voice) {
    auto& s = S();
    if (s.backend != AudioBackend::Mixer || voice.channel < 0 || voice.channel >= Channels) return;
    if (s.channelSerial[voice.channel] == voice.serial) Mix_HaltChannel(voice.channel);
}

void Audio::SetVolume(const AudioVoice& voice, float volume) {
    auto& s = S();
    if (s.backend != AudioBackend::Mixer || voice.channel < 0 || voice.channel >= Channels) return;
    if (s.channelSerial[voice.channel] != voice.serial) return;
    s.channelVolume[voice.channel] = std::clamp(volume, 0.0f, 1.0f);
    ApplyChannelVolume(voice.channel);
}

void Audio::ResetForTests() {
    auto& s = S();
    s.records.clear();
    // Written without updating the channels: they are halted below, and Start applies the master
    // to the next sound.
    s.master = 1;
    if (s.paused) SetPaused(false);
    if (s.backend == AudioBackend::Mixer) Mix_HaltChannel(-1);
}

}  // namespace engine
