#pragma once
// The two files of an environment's snapshot in the persistent folder: "<Name>.png" holds raw RGB
// bytes (754 pixels a row, 810 rows, bottom row first, no header: exactly 1,832,220 bytes; the name
// is kept for the saves already on players' phones), "RQ<Name>.png" the same picture as an upright
// 8-bit RGB PNG. Both are written whole and atomically, so a failed write never leaves half a file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/pixels/Texture.h"
#include "framework/config/GameEnums.h"

class SnapshotFiles final {
public:
    static constexpr int Width = 754;
    static constexpr int Height = 810;
    static constexpr size_t RawSize = static_cast<size_t>(Width) * Height * 3;  // 1,832,220 bytes

    // Paths
    static std::string RawPath(eEnvironments environment);  // folder + "/<Name>.png"
    static std::string PngPath(eEnvironments environment);  // folder + "/RQ<Name>.png"

    // Writing: `rgbTopFirst` is Width x Height x 3 bytes, top row first (as read back from a target).
    // The raw file goes first, then the PNG; false (with a log line naming the file) when either failed.
    static bool Write(eEnvironments environment, const std::vector<uint8_t>& rgbTopFirst);

    // Reading the raw file: null when it is missing, or (with a log line) of any other size.
    static std::shared_ptr<engine::Texture> ReadRaw(eEnvironments environment);

    // Row order
    static std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& rgb, int width, int height);
};
