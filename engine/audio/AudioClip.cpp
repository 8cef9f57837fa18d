/*
 * Turns a name into a playable sound. Load looks in the shared cache, then for a file, and falls
 * back to a synthesised tone; whichever clip results is cached. A file's length comes from its
 * container headers, without decoding samples, and a negative length from WavSeconds or OggSeconds
 * triggers the fallback. A clip also owns the mixer's chunk and hands it back through the release
 * function stored with it.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Resources.h"

namespace engine {

namespace {

constexpr int ToneRate = 22050;

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// Little-endian: bytes 22 56 00 00 (hex) give 22050. The top byte is widened to unsigned first,
// because shifting a value of 128 or more by 24 would overflow int.
uint32_t ReadU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutU16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Seconds of a RIFF/WAVE file, or a negative number when it is not one we can read.
float WavSeconds(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = ReadU32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        size_t available = b.size() - (pos + 8);
        // The byte rate sits 8 bytes into the fmt body; both size checks must pass before it is
        // read.
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && size >= 16 && available >= 16) byteRate = ReadU32(body + 8);
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (byteRate == 0) return -1;
            // A size field larger than what the file holds is cut to the bytes present. 22050
            // bytes at 44100 bytes per second give 0.5 s.
            return static_cast<float>(std::min<size_t>(size, available)) / static_cast<float>(byteRate);
        }
        // Chunk bodies are padded to an even length, so a 5-byte body advances 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    return -1;
}

// Seconds of an Ogg Vorbis file from the identification header's rate and the last page's granule position.
float OggSeconds(const std::vector<unsigned char>& b) {
    // The 64-byte minimum also keeps b.size() - 14 below from wrapping round.
    if (b.size() < 64 || std::memcmp(b.data(), "OggS", 4) != 0) return -1;
    uint32_t rate = 0;
    for (size_t i = 0; i + 16 < b.size() && i < 256; ++i)
        if (b[i] == 1 && std::memcmp(&b[i + 1], "vorbis", 6) == 0) {
            rate = ReadU32(&b[i + 12]);
            break;
        }
    if (rate == 0) return -1;
    // Runs backwards, so the first match is the last page. Starting 14 from the end leaves room
    // for the 8 granule bytes at offset 6. Offset 0 is not tried, so a file with no page after the
    // first returns -1.
    for (size_t i = b.size() - 14; i > 0; --i)
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            uint64_t granule = 0;
            for (int k = 7; k >= 0; --k) granule = (granule << 8) | b[i + 6 + k];
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
    return -1;
}

std::vector<unsigned char> ToneWav(float frequency, float seconds) {
    int samples = std::max(1, static_cast<int>(seconds * ToneRate));
    std::vector<unsigned char> out;
    out.reserve(44 + samples * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutU32(out, 36 + samples * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, ToneRate);
    PutU32(out, ToneRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutU32(out, samples * 2);
    // For 0.25 s there are 5512 samples and the fade is min(1378, 220) = 220. Under 4 samples it
    // is 0, and the check below avoids dividing by it.
    int fade = std::min(samples / 4, ToneRate / 100);  // 10 ms ramps, so the tone does not click
    for (int i = 0; i < samples; ++i) {
        float env = 1;
        if (fade > 0) env = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(samples - 1 - i) / fade});
        float v = 0.25f * env * std::sin(2.0f * 3.14159265f * frequency * static_cast<float>(i) / ToneRate);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, bool generated, std::string path, std::vector<unsigned char> bytes)
    : name(std::move(name)), length(length), generated(generated), path(std::move(path)), bytes(std::move(bytes)) {}

AudioClip::~AudioClip() {
    if (chunk && releaseChunk) releaseChunk(chunk, chunkGeneration);
}

// Releases the chunk held so far, with its own generation and function, before the new one
// replaces it.
void AudioClip::SetMixerChunk(void* value, uint64_t generation, void (*release)(void*, uint64_t)) {
    if (chunk && releaseChunk) releaseChunk(chunk, chunkGeneration);
    chunk = value;
    chunkGeneration = generation;
    releaseChunk = release;
}

std::shared_ptr<AudioClip> AudioClip::Tone(const std::string& name, float frequency, float seconds) {
    return std::make_shared<AudioClip>(name, seconds, true, std::string(), ToneWav(frequency, seconds));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;

    std::shared_ptr<AudioClip> clip;
    if (Resources::IsSafeRelativePath(name)) {
        // The .wav is tried first and wins when both exist. An unreadable file ends the search, so
        // a bad .wav does not lead on to the .ogg.
        for (const char* ext : {".wav", ".ogg"}) {
            std::string rel = "Audio/" + name + ext;
            auto text = Resources::TryLoadText(rel);
            if (!text) continue;
            std::vector<unsigned char> data(text->begin(), text->end());
            bool wav = std::strcmp(ext, ".wav") == 0;
            float seconds = wav ? WavSeconds(data) : OggSeconds(data);
            if (seconds < 0) {
                Log::Warning("AudioClip: '" + rel + "' is not a readable " + (wav ? "WAV" : "Ogg Vorbis") +
                             " file; a tone plays instead");
                break;
            }
            clip = std::make_shared<AudioClip>(name, seconds, false, *Resources::Resolve(rel), std::move(data));
            break;
        }
    } else {
        Log::Warning("AudioClip: refused the name '" + name + "' (it leaves the audio folder); a tone plays instead");
    }
    if (!clip) {
        // A stable pitch per name, so placeholder sounds are told apart by ear.
        uint32_t h = 2166136261u;
        for (unsigned char c : name) h = (h ^ c) * 16777619u;
        // h % 600 is 0 to 599, so pitches run from 330 to 929 Hz; two names can share one.
        clip = Tone(name, 330.0f + static_cast<float>(h % 600), 0.25f);
    }
    // Tones are cached too, so a missing file is not looked for on each call; one added later is
    // seen after ClearCache.
    cache[name] = clip;
    return clip;
}

void AudioClip::Put(std::shared_ptr<AudioClip> clip) {
    if (clip) Cache()[clip->Name()] = std::move(clip);
}

// Clips still held elsewhere live on; the others are destroyed here and release their mixer
// chunks.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
