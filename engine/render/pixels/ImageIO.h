#pragma once
// Image files and raw pixel bytes. PNG encoding favours speed (low compression level): the files
// only have to be valid PNGs. Rows are top row first everywhere. Writes are atomic (temp file,
// fsync, rename), so a crash never leaves half a file under the final name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/pixels/Texture.h"

namespace engine {

struct ImageData {
    int width = 0;
    int height = 0;
    int channels = 0;             // 3 = RGB, 4 = RGBA
    std::vector<uint8_t> pixels;  // width*height*channels, top row first
};

class ImageIO final {
public:
    static constexpr unsigned MaxDecodedSide = 4096;  // a bigger picture (64 MiB and more) is refused

    // PNG; 8 bits per channel, not interlaced. Empty/nullopt and a log line on bad input.
    static std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, int channels);
    static std::optional<ImageData> DecodePng(const uint8_t* bytes,
                                              size_t size);  // always RGBA out; sides up to MaxDecodedSide
    static bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height, int channels);
    static std::optional<ImageData> ReadPng(const std::string& path);

    // Raw bytes
    static bool WriteBytes(const std::string& path, const uint8_t* bytes, size_t size);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    static std::shared_ptr<Texture> TextureFromRaw(const std::vector<uint8_t>& bytes, int width, int height,
                                                   int channels);  // null when the size does not match

    // Conversions
    static std::vector<uint8_t> RgbaToRgb(const std::vector<uint8_t>& rgba);
    static std::vector<uint8_t> RgbToRgba(const std::vector<uint8_t>& rgb);
};

}  // namespace engine
