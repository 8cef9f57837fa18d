/*
 * Works out the data and assets folders from two overrides, the environment and the location of
 * the running binary. ApplyCommandLine fills the overrides, so it has to run before the first path
 * is asked for if its folders are to count from the start. Both overrides sit in one shared State,
 * where an empty string means not set, and the path getters read them again on each call.
 */
#include "engine/platform/storage/Paths.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string_view>

#include "engine/core/common/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct State {
    std::string dataOverride;
    std::string assetsOverride;
    std::set<std::string> reported;  // folders whose creation failure was already logged
};

State& S() {
    static State s;
    return s;
}

std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over and HOME is tried next; /srv/data gives
    // /srv/data/dressup-game.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/dressup-game";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return std::string(home) + "/.local/share/dressup-game";
    return (fs::current_path() / "dressup-game-data").string();
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // A link that cannot be read gives an empty string, which IsFolder later turns down.
    return ec ? std::string() : exe.parent_path().string();
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

}  // namespace

std::string Paths::PersistentDataPath() {
    auto& s = S();
    std::string path = s.dataOverride.empty() ? DefaultDataPath() : s.dataOverride;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        fs::create_directories(path, ec);
        // insert().second is true just the first time a path goes in, so a folder that cannot be
        // made is logged once, although Prefs asks for it at each lookup.
        if (ec && s.reported.insert(path).second)
            Log::Error("Cannot create the data folder " + path + ": " + ec.message());
    }
    return path;
}

void Paths::SetPersistentDataPath(std::string folder) { S().dataOverride = std::move(folder); }

std::string Paths::AssetsPath() {
    auto& s = S();
    if (!s.assetsOverride.empty()) return s.assetsOverride;
    // Worked out once, since the binary's folder is fixed for the run; whether assets/ exists
    // there is tested on each call.
    static const std::string besideBinary = [] {
        std::string dir = ExecutableFolder();
        return dir.empty() ? std::string() : dir + "/assets";
    }();
    if (IsFolder(besideBinary)) return besideBinary;
#ifdef GAME_SOURCE_ASSETS
    if (IsFolder(GAME_SOURCE_ASSETS)) return GAME_SOURCE_ASSETS;
#endif
    return "assets";
}

std::string Paths::StreamingAssetsPath() { return AssetsPath() + "/StreamingAssets"; }

void Paths::SetAssetsOverride(std::string folder) { S().assetsOverride = std::move(folder); }

void Paths::ApplyCommandLine(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i] ? argv[i] : "";
        for (std::string_view name : {std::string_view("--data-dir"), std::string_view("--assets")}) {
            std::string value;
            if (arg == name && i + 1 < argc && argv[i + 1]) {
                // Steps over the value as well, so the outer loop does not read it as an option.
                value = argv[++i];
            } else if (arg.size() > name.size() + 1 && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
                // At least one character must follow the '=': --assets=/x gives /x, while
                // --assets= matches nothing and is ignored.
                value = std::string(arg.substr(name.size() + 1));
            } else {
                continue;
            }
            if (name == "--data-dir")
                SetPersistentDataPath(value);
            else
                SetAssetsOverride(value);
            break;
        }
    }
}

void Paths::ResetForTests() {
    auto& s = S();
    s.dataOverride.clear();
    s.assetsOverride.clear();
    // Lets a folder that failed in one test be logged again in the next.
    s.reported.clear();
}

}  // namespace engine
