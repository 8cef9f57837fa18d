#pragma once
// Shared by the fuzz targets: a quiet log whose capture is emptied after each input, saves that do
// not wait for the disk, and a folder of their own in memory (/dev/shm) or else under the system temp folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/FileOps.h"

namespace fuzz {

// Saves without fsync: the fuzzer runs thousands of inputs a second, each may save.
class NoSyncOps : public engine::FileOps {
public:
    bool Sync(int) override { return true; }
    bool SyncFolder(const std::string&) override { return true; }
};

inline void Quiet() {
    static const bool ready = [] {
        engine::FileOps::SetForTests(std::make_unique<NoSyncOps>());
        return true;
    }();
    (void)ready;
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
