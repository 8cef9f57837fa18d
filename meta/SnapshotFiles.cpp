/*
 * Converts a picture between the top-first rows used in memory and the bottom-first rows of the
 * raw file. Write checks the length, flips and encodes, then hands both files to one AtomicFile
 * call; ReadRaw checks the size on disk and flips the rows back into a texture. The PNG is written
 * but not read here.
 */
#include "meta/SnapshotFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/Paths.h"
#include "engine/render/pixels/ImageIO.h"

using engine::Log;

std::string SnapshotFiles::RawPath(eEnvironments environment) {
    return engine::Paths::PersistentDataPath() + "/" + EnumName(environment) + ".png";
}

std::string SnapshotFiles::PngPath(eEnvironments environment) {
    return engine::Paths::PersistentDataPath() + "/RQ" + EnumName(environment) + ".png";
}

// Row y moves to height - 1 - y: with 810 rows, row 0 lands at 809. Flipping twice restores the
// input, so writing and reading share this. A length that does not fit the dimensions gives a
// zero-filled buffer of the same length.
std::vector<uint8_t> SnapshotFiles::FlipRows(const std::vector<uint8_t>& rgb, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> flipped(rgb.size());
    if (rgb.size() != row * static_cast<size_t>(height)) return flipped;
    for (int y = 0; y < height; ++y)
        std::copy_n(rgb.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)));
    return flipped;
}

bool SnapshotFiles::Write(eEnvironments environment, const std::vector<uint8_t>& rgbTopFirst) {
    // EncodePng receives a bare pointer, so the length has to be proven here.
    if (rgbTopFirst.size() != RawSize) {
        Log::Error("[Snapshot] " + EnumName(environment) + ": the picture has " + std::to_string(rgbTopFirst.size()) +
                   " bytes, not " + std::to_string(RawSize) + ": nothing written");
        return false;
    }
    std::vector<uint8_t> bottomFirst = FlipRows(rgbTopFirst, Width, Height);
    std::vector<uint8_t> png = engine::ImageIO::EncodePng(rgbTopFirst.data(), Width, Height, 3);
    if (png.empty()) {
        Log::Error("[Snapshot] " + EnumName(environment) + ": the PNG could not be encoded: nothing written");
        return false;
    }
    // The views borrow the bytes without copying; both vectors must stay alive until WriteAll
    // returns.
    auto view = [](const std::vector<uint8_t>& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    // The raw file first: the diary reads it; the PNG is only kept beside it.
    if (!engine::AtomicFile::WriteAll({{RawPath(environment), view(bottomFirst)}, {PngPath(environment), view(png)}})) {
        Log::Error("[Snapshot] the files of " + EnumName(environment) + " were not written");
        return false;
    }
    return true;
}

std::shared_ptr<engine::Texture> SnapshotFiles::ReadRaw(eEnvironments environment) {
    std::string path = RawPath(environment);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    // This overload reports through the error code instead of throwing, and its size means nothing
    // on failure, so the error is tested first.
    auto size = std::filesystem::file_size(path, error);
    if (error || size != RawSize) {
        Log::Error("[Snapshot] " + path + " has " + (error ? std::string("an unknown size") : std::to_string(size)) +
                   " bytes, not " + std::to_string(RawSize) + ": the placeholder stays");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(RawSize);
    // A read that ends short also fails this test, for example when the file shrank after the size
    // check.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(RawSize))) {
        Log::Error("[Snapshot] " + path + " could not be read: the placeholder stays");
        return nullptr;
    }
    return engine::Texture::FromRgb(Width, Height, FlipRows(bytes, Width, Height));
}
