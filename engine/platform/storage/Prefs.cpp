/*
 * Keeps one JSON object in memory as the working copy of the prefs file and writes it back whole.
 * Getters and setters reach it through Values(), which loads the file on first use and switches
 * files when the data folder changes. Setters only mark the copy pending; the Render hook then
 * calls Flush(), which hands over to WriteLoaded(). Input the store cannot take is moved or copied
 * to a numbered file beside the original. All of this shares one State, whose loadedFrom names the
 * file that pending changes belong to.
 */
#include "engine/platform/storage/Prefs.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/AtomicFile.h"
#include "engine/platform/storage/FileOps.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Paths.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct State {
    bool loaded = false;
    std::string loadedFrom;                            // the file the memory copy belongs to
    nlohmann::json values = nlohmann::json::object();  // ints as integers, floats as floats, strings
    bool pending = false;                              // changed since the last save that worked
    int failedSaves = 0;                               // in a row, since the last save that worked
};

State& S() {
    static State s;
    return s;
}

std::string FreeAsidePath(const std::string& path) {
    std::error_code ec;
    std::string target;
    for (int n = 1; n < 10000; ++n) {
        target = path + ".corrupt-" + std::to_string(n);
        // Takes the first free number: with .corrupt-1 and .corrupt-2 present, the result ends in
        // .corrupt-3.
        if (!fs::exists(target, ec)) break;
    }
    return target;
}

void MoveAside(const std::string& path, const std::string& reason) {
    std::string target = FreeAsidePath(path);
    if (FileOps::Current().Rename(path, target))
        Log::Error("Prefs: " + path + " " + reason + "; kept aside as " + target + ", starting empty");
    else
        Log::Error("Prefs: " + path + " " + reason + " and could not be moved aside; starting empty");
}

// Entries the store cannot hold are written to a file of their own, so nothing saved is lost.
void KeepEntriesAside(const std::string& path, const nlohmann::json& entries, const std::string& reason) {
    std::string target = FreeAsidePath(path);
    if (AtomicFile::Write(target, Json::Dump(entries, 2) + "\n"))
        Log::Error("Prefs: " + reason + " in " + path + "; kept aside in " + target);
    else
        Log::Error("Prefs: " + reason + " in " + path + " and could not be kept aside");
}

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset. The
// save comes last in the frame, after every behaviour, hook and teardown that may still set a value.
const Subscription saveHook = [] {
    Engine::AddResetHook([] { Prefs::Reload(); });
    return Engine::AddHook(
        EnginePhase::Render, [] { Prefs::Flush(); }, INT_MAX);
}();

// Writes the memory copy to the file it belongs to. Only the first failure of a run is logged, so a
// full disk does not add a line every frame.
bool WriteLoaded() {
    auto& s = S();
    std::string failure;
    // Writes to loadedFrom and not to FilePath(): after a change of data folder the two differ,
    // and the values belong to the old one.
    if (AtomicFile::Write(s.loadedFrom, Json::Dump(s.values, 2) + "\n", &failure)) {
        if (s.failedSaves > 0)
            Log::Info("Prefs: " + s.loadedFrom + " saved after " + std::to_string(s.failedSaves) + " failed attempts");
        s.failedSaves = 0;
        s.pending = false;
        return true;
    }
    // The count is compared before it grows, so just the first failure in a row logs; after three
    // failures the next good save reports 3 failed attempts.
    if (s.failedSaves++ == 0)
        Log::Error("Prefs: " + failure + "; the values stay in memory and the save is tried again at each frame end");
    s.pending = true;
    return false;
}

// Before the memory copy is dropped: its pending changes go to its own file.
void Unload() {
    auto& s = S();
    // The last chance to write these values, so a failure is logged here even when WriteLoaded
    // stayed quiet about a repeated one.
    if (s.loaded && s.pending && !WriteLoaded())
        Log::Error("Prefs: changes not yet saved to " + s.loadedFrom + " are lost: it cannot be written");
    s.loaded = false;
    s.pending = false;
    s.failedSaves = 0;
    s.values = nlohmann::json::object();
}

void MarkChanged() { S().pending = true; }

nlohmann::json ReadFile(const std::string& path) {
    auto empty = nlohmann::json::object();
    std::error_code ec;
    if (!fs::exists(path, ec)) return empty;
    // The size is checked before the file is opened, so an oversized one is never pulled into
    // memory.
    if (fs::is_regular_file(path, ec) && static_cast<long long>(fs::file_size(path, ec)) > Prefs::MaxFileBytes) {
        MoveAside(path, "is larger than " + std::to_string(Prefs::MaxFileBytes / (1024 * 1024)) + " MB");
        return empty;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // Streaming an empty file inserts no characters, which sets the fail bit on text. An empty
    // file therefore lands in this branch too, and the size test below gives it its own message.
    if (!fs::is_regular_file(path, ec) || !in.is_open() || !(text << in.rdbuf()) || in.bad()) {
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
    nlohmann::json aside = nlohmann::json::object();
    for (auto& [key, value] : parsed->items()) {
        // Unsigned values are tested first because a huge one read as int64_t could wrap to a
        // negative number and pass the range check. So 3000000000 is compared with 2147483647 as
        // unsigned and set aside, while -5 takes the signed branch and is kept.
        bool isInt = value.is_number_unsigned()
                         ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                         : value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                               value.get<int64_t>() <= std::numeric_limits<int>::max();
        if (isInt || value.is_number_float() || value.is_string())
            kept[key] = value;
        else
            aside[key] = value;
    }
    if (!aside.empty())
        KeepEntriesAside(path, aside, std::to_string(aside.size()) + " entries are not an int, float or string");
    return kept;
}

nlohmann::json& Values() {
    auto& s = S();
    std::string path = Prefs::FilePath();
    // The path is compared on each access, so a new data folder takes effect at the next read or
    // set without a call to Reload().
    if (!s.loaded || s.loadedFrom != path) {
        // Must come before loadedFrom and values are replaced: it saves pending changes to the old
        // file.
        Unload();
        AtomicFile::RemoveStaleTemp(path);
        s.values = ReadFile(path);
        s.loadedFrom = path;
        s.loaded = true;
    }
    return s.values;
}

// The pointer leads into the memory copy, so it is good only until that key is erased or the store
// is dropped or loaded again.
const nlohmann::json* Find(const std::string& key) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

std::string Prefs::FilePath() { return Paths::PersistentDataPath() + "/prefs.json"; }

// Reads nothing itself; the next call that goes through Values() loads the file.
void Prefs::Reload() { Unload(); }

bool Prefs::Save() {
    // Makes sure the store is loaded and loadedFrom names the current file before the write;
    // otherwise a Save() as the first call would have no file to write to.
    Values();
    return WriteLoaded();
}

// Costs no disk access when nothing is pending, which matters because it runs each frame.
bool Prefs::Flush() { return !S().pending || WriteLoaded(); }

bool Prefs::HasPendingChanges() { return S().pending; }

void Prefs::SetInt(const std::string& key, int value) {
    // Values() has to run before MarkChanged(): it may switch files, and Unload() clears the
    // pending flag. The other setters keep the same order.
    Values()[key] = value;
    MarkChanged();
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    auto* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue, int min, int max) {
    auto* v = Find(key);
    if (!v) return defaultValue;
    if (!v->is_number_integer()) {
        // The entry is copied and its text made before the erase, which destroys the value v
        // points to.
        nlohmann::json entry = nlohmann::json::object();
        entry[key] = *v;
        std::string shown = Json::Dump(*v);
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        KeepEntriesAside(S().loadedFrom, entry, "'" + key + "' holds " + shown + ", not a whole number");
        Values().erase(key);
        // Saves the removal as well, so later reads find no key and return the default without
        // making another copy.
        MarkChanged();
        return defaultValue;
    }
    // Fits an int, since ReadFile drops larger whole numbers and SetInt stores nothing wider.
    int value = v->get<int>();
    if (value < min || value > max) {
        int clamped = value < min ? min : max;
        Log::Warning("Prefs: '" + key + "' is " + std::to_string(value) + ", outside " + std::to_string(min) + ".." +
                     std::to_string(max) + "; using " + std::to_string(clamped));
        // The stored value stays as it was, so each read warns again: 15 with a range of 0..10
        // returns 10 and remains 15 in the file.
        return clamped;
    }
    return value;
}

bool Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which the next load would set
    // aside as an unsupported entry.
    if (!std::isfinite(value)) {
        Log::Error("Prefs: refusing to store a non-finite float under '" + key + "'");
        return false;
    }
    // Widening to double is exact, so GetFloat returns the same float. A whole value such as 3 is
    // written as 3.0 and is still a float when read back.
    Values()[key] = static_cast<double>(value);
    MarkChanged();
    return true;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    auto* v = Find(key);
    return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
    MarkChanged();
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

// True for a value of whatever type, even when the getter used for it would return the default.
bool Prefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) {
    if (Values().erase(key) > 0) MarkChanged();
}

void Prefs::DeleteAll() {
    Values() = nlohmann::json::object();
    MarkChanged();
}

}  // namespace engine
