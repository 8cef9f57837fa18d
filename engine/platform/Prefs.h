#pragma once
// A small key-value store of ints, floats and strings, kept in "prefs.json" in the persistent folder
// and saved atomically at every change (AtomicFile). Loaded on first use:
//  - a missing file starts empty;
//  - an unreadable or corrupt file, or one above MaxFileBytes, is moved aside to "prefs.json.corrupt-<n>"
//    with a log line, and the store starts empty;
//  - entries of another kind (bools, lists, whole numbers beyond an int) are kept aside the same way, in
//    one "prefs.json.corrupt-<n>" of their own, and left out of the store;
//  - the temp file of a save that never finished is removed.
// A failed save logs an error and returns false; the values stay in memory and the next save writes them.
// A key holds one type at a time: setting it with another type replaces it, and reading it as another
// type gives the default.
#include <string>

namespace engine {

class Prefs final {
public:
    static constexpr long long MaxFileBytes = 8ll * 1024 * 1024;

    // Values (setters save at once and return whether the save worked)
    static bool SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // A saved whole number with its range: outside it is clamped with a log line; a value of another
    // type is kept aside (as a corrupt entry) with a log line and the default is used.
    static int GetInt(const std::string& key, int defaultValue, int min, int max);
    static bool SetFloat(const std::string& key, float value);  // a non-finite value is refused and logged
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    // Keys
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);  // saves when the key existed
    static bool DeleteAll();
    static bool Save();

    // Storage
    static std::string FilePath();  // "<persistent folder>/prefs.json"
    static void Reload();           // forget the memory copy; the next call reads the file again
};

}  // namespace engine
