#pragma once
// A sound by name: loaded from assets/Audio/<name>.wav or .ogg, or a short generated tone when no such
// file exists (or it cannot be decoded), so every name plays. Hold clips in a shared_ptr; Load caches by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip final {
public:
    // Loading
    static std::shared_ptr<AudioClip> Load(const std::string& name);  // cached; never null
    static std::shared_ptr<AudioClip> Tone(const std::string& name, float frequency, float seconds);
    static void Put(std::shared_ptr<AudioClip> clip);  // makes Load(its name) return it
    static void ClearCache();

    // Queries
    const std::string& Name() const { return name; }
    float Length() const { return length; }                 // seconds
    bool IsGenerated() const { return generated; }          // a tone, not a file
    const std::string& SourcePath() const { return path; }  // the file it came from, or empty

    // The clip as a WAV file in memory (16-bit mono for tones; the file's bytes for WAV files, empty for OGG
    // until the mixer decodes it). The mixer loads from this.
    const std::vector<unsigned char>& Bytes() const { return bytes; }

    AudioClip(std::string name, float length, bool generated, std::string path, std::vector<unsigned char> bytes);
    ~AudioClip();

    // Engine internal: the mixer's decoded chunk, kept with the clip. A chunk belongs to one opening of the
    // mixer (its generation); after a close and reopen the clip decodes again.
    void* MixerChunk(uint64_t generation) const { return generation == chunkGeneration ? chunk : nullptr; }
    void SetMixerChunk(void* value, uint64_t generation, void (*release)(void*, uint64_t));

private:
    std::string name;
    float length;
    bool generated;
    std::string path;
    std::vector<unsigned char> bytes;
    void* chunk = nullptr;
    uint64_t chunkGeneration = 0;
    void (*releaseChunk)(void*, uint64_t) = nullptr;
};

}  // namespace engine
