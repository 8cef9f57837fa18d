// Any bytes as "prefs.json": loaded, read with and without ranges, saved.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/storage/FileOps.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Paths::SetPersistentDataPath(fuzz::Folder("prefs").string());
        return true;
    }();
    (void)ready;
    fuzz::Quiet();
    const auto& folder = fuzz::Folder("prefs");
    // Clears what the previous input left, including its saved file, so that a fault can be
    // reproduced from one input alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    fuzz::WriteFile(folder / "prefs.json", data, size);
    // Makes Prefs read the file just written instead of keeping the values of the previous input.
    engine::Prefs::Reload();
    // The results are ignored: the target looks for crashes while stored values of unexpected
    // types or sizes are read.
    engine::Prefs::GetInt("HighScoreLevel", 1, 1, 32);
    engine::Prefs::GetInt("CoinsAmount", 0, 0, 999999999);
    engine::Prefs::GetInt("SelectedDoll");
    engine::Prefs::GetFloat("Volume", 1.0f);
    engine::Prefs::GetString("ClothStates");
    engine::Prefs::HasKey("IsSFXMuted");
    // Gives the save a value of its own to write beside whatever was loaded.
    engine::Prefs::SetInt("LastRun", 1);
    engine::Prefs::Save();
    return 0;
}
