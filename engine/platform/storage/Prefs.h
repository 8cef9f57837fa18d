#pragma once
// A small key-value store of ints, floats and strings, kept in "prefs.json" in the persistent folder.
// Setters change the memory copy and mark it changed; the whole file is saved atomically (AtomicFile)
// once, at the end of the frame in which it changed, so a frame's many setters cost one write. Save()
// writes at once; Flush() writes only what is pending (the end of a run). Loaded on first use:
//  - a missing file starts empty;
//  - an unreadable or corrupt file, or one above MaxFileBytes, is moved aside to "prefs.json.corrupt-<n>"
//    with a log line, and the store starts empty;
//  - entries of another kind (bools, lists, whole numbers beyond an int) are kept aside the same way, in
//    one "prefs.json.corrupt-<n>" of their own, and left out of the store;
//  - the temp file of a save that never finished is removed.
// A failed save keeps the values in memory and pending: the next frame's end tries again. The first
// failure of a run of them is logged, and the save that ends the run; the attempts between are quiet.
// Pending changes belong to the file they were made for: a Reload() or a new data folder writes them
// there first.
// A key holds one type at a time: setting it with another type replaces it, and reading it as another
// type gives the default.
#include <string>

namespace engine {

class Prefs final {
public:
    static constexpr long long MaxFileBytes = 8ll * 1024 * 1024;

    // Values (setters store in memory; the frame's end saves)
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // A saved whole number with its range: outside it is clamped with a log line; a value of another
    // type is kept aside (as a corrupt entry) with a log line and the default is used.
    static int GetInt(const std::string& key, int defaultValue, int min, int max);
    static bool SetFloat(const std::string& key, float value);  // false: a non-finite value, refused and logged
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Keys
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);  // a change only when the key existed
    static void DeleteAll();

    // Saving
    static bool Save();   // writes the whole store now; true when the file holds every value
    static bool Flush();  // writes when changes are pending; true when none is left unsaved
    static bool HasPendingChanges();

    // Storage
    static std::string FilePath();  // "<persistent folder>/prefs.json"
    static void Reload();           // pending changes are written first; the next call reads the file again
};

}  // namespace engine
