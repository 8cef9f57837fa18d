/*
 * Keeps a JSON object in memory as the working copy of the prefs file. Every access goes through
 * Values, which loads the file when nothing is loaded or when the path has changed. Getters look a
 * key up with Find and check its type, while setters change the object and write the whole of it
 * back through Save. A file that cannot be used is renamed out of the way first, so a later save
 * does not overwrite it unless that rename failed.
 */
#include "engine/platform/Prefs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileOps.h"
#include "engine/platform/Json.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct State {
    bool loaded = false;
    std::string loadedFrom;                            // the file the memory copy belongs to
    nlohmann::json values = nlohmann::json::object();  // ints as integers, floats as floats, strings
};

State& S() {
    static State s;
    return s;
}

// Picks the first free number: with ".corrupt-1" already there, the file becomes ".corrupt-2", so
// earlier copies survive. The caller starts empty whether or not the rename works.
void MoveAside(const std::string& path, const std::string& reason) {
    std::string target;
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        target = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(target, ec)) break;
    }
    if (FileOps::Current().Rename(path, target))
        Log::Error("Prefs: " + path + " " + reason + "; kept aside as " + target + ", starting empty");
    else
        Log::Error("Prefs: " + path + " " + reason + " and could not be moved aside; starting empty");
}

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool resetHookAdded = [] {
    Engine::AddResetHook([] { Prefs::Reload(); });
    return true;
}();

nlohmann::json ReadFile(const std::string& path) {
    auto empty = nlohmann::json::object();
    std::error_code ec;
    if (!fs::exists(path, ec)) return empty;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (!fs::is_regular_file(path, ec) || !in.is_open() || !(text << in.rdbuf()) || in.bad()) {
        // An empty file gets here as well, because streaming a buffer that yields no characters
        // sets the fail bit. The size check only chooses the right log text.
        if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0) {
            MoveAside(path, "is empty");
        } else {
            MoveAside(path, "cannot be read");
        }
        return empty;
    }
    auto parsed = Json::Parse(text.str());
    if (!parsed || !parsed->is_object()) {
        MoveAside(path, "is not a valid prefs file");
        return empty;
    }
    nlohmann::json kept = nlohmann::json::object();
    for (auto& [key, value] : parsed->items()) {
        // Unsigned and signed values are tested apart so that neither conversion can wrap:
        // 3000000000 is above 2147483647 and is left out, while -5 takes the signed branch and is
        // kept.
        bool isInt = value.is_number_unsigned()
                         ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                         : value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                               value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (isInt || value.is_number_float() || value.is_string())
            kept[key] = value;
        else
            Log::Warning("Prefs: ignoring '" + key + "' in " + path + ": not an int, float or string");
    }
    return kept;
}

// Comparing paths matters when the persistent folder changes while running: the old values are
// dropped and the new folder's file is read.
nlohmann::json& Values() {
    auto& s = S();
    std::string path = Prefs::FilePath();
    if (!s.loaded || s.loadedFrom != path) {
        AtomicFile::RemoveStaleTemp(path);
        s.values = ReadFile(path);
        s.loadedFrom = path;
        s.loaded = true;
    }
    return s.values;
}

// The pointer leads into the shared object, so use it before anything changes or reloads the
// store.
const nlohmann::json* Find(const std::string& key) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

std::string Prefs::FilePath() { return Paths::PersistentDataPath() + "/prefs.json"; }

void Prefs::Reload() {
    S().loaded = false;
    S().values = nlohmann::json::object();
}

bool Prefs::Save() {
    auto& v = Values();
    // Values runs first, so loadedFrom is already the current path here.
    return AtomicFile::Write(S().loadedFrom, Json::Dump(v, 2) + "\n");
}

bool Prefs::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    return Save();
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    auto* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

bool Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no notation for NaN or infinity. The value already stored under the key stays as it
    // was.
    if (!std::isfinite(value)) {
        Log::Error("Prefs: refusing to store a non-finite float under '" + key + "'");
        return false;
    }
    Values()[key] = static_cast<double>(value);
    return Save();
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    auto* v = Find(key);
    // Integers do not count as floats: a key set with SetInt gives the default here.
    return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : defaultValue;
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
    return Save();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

bool Prefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

bool Prefs::DeleteKey(const std::string& key) {
    // A missing key is a success and causes no write.
    if (Values().erase(key) == 0) return true;
    return Save();
}

bool Prefs::DeleteAll() {
    Values() = nlohmann::json::object();
    return Save();
}

}  // namespace engine
