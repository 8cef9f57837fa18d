#pragma once
// Shared by the fuzz targets: a quiet log whose capture is emptied after each input, and a folder of
// their own under the system temp folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

inline void Quiet() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
}

inline const std::filesystem::path& Folder(const char* name) {
    static const std::filesystem::path folder = [name] {
        auto f =
            std::filesystem::temp_directory_path() / (std::string("fuzz-") + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
