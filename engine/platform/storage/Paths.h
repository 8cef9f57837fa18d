#pragma once
// Where the game keeps its saved data and finds its packaged files.
//  - Persistent data: set by --data-dir, else $XDG_DATA_HOME/dressup-game, else ~/.local/share/dressup-game;
//    created on first use.
//  - Assets: an explicit --assets DIR, else assets/ next to the running binary, else the source tree's
//    assets/ compiled in at build time. Streaming assets are assets/StreamingAssets/.
#include <string>

namespace engine {

class Paths final {
public:
    // Persistent data
    static std::string PersistentDataPath();                // created on demand; logged if it cannot be
    static void SetPersistentDataPath(std::string folder);  // empty: back to the default

    // Packaged files
    static std::string AssetsPath();
    static std::string StreamingAssetsPath();
    static void SetAssetsOverride(std::string folder);  // empty: back to the search

    // Command line: reads --data-dir DIR and --assets DIR (also --name=DIR), ignores the rest
    static void ApplyCommandLine(int argc, const char* const* argv);

    static void ResetForTests();  // drops both overrides
};

}  // namespace engine
