#pragma once
// Static helpers over the preference store; every setter, Delete and DeleteAll is saved at the frame's end.
// Booleans are stored as 1 and 0 (any other number reads as false).
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Prefs.h"

namespace Kesh {

class GameData final {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // Values
    static int GetInt(const std::string& name, int defaultValue) { return engine::Prefs::GetInt(name, defaultValue); }
    static void SetInt(const std::string& name, int value) { engine::Prefs::SetInt(name, value); }
    static bool GetBool(const std::string& name, bool defaultValue) {
        return engine::Prefs::GetInt(name, defaultValue ? 1 : 0) == 1;
    }
    static void SetBool(const std::string& name, bool value) { engine::Prefs::SetInt(name, value ? 1 : 0); }
    static float GetFloat(const std::string& name, float defaultValue) {
        return engine::Prefs::GetFloat(name, defaultValue);
    }
    static void SetFloat(const std::string& name, float value) { engine::Prefs::SetFloat(name, value); }
    static std::string GetString(const std::string& name, const std::string& defaultValue) {
        return engine::Prefs::GetString(name, defaultValue);
    }
    static void SetString(const std::string& name, const std::string& value) { engine::Prefs::SetString(name, value); }

    // Dates, stored as local "YYYY-MM-DD HH:MM:SS"; an unreadable text reads as the earliest date
    static bool TryGetDateTime(const std::string& name, DateTime& value);  // false for a missing or blank text
    static DateTime GetDateTime(const std::string& name, DateTime defaultValue);
    static void SetDateTime(const std::string& name, DateTime value);
    static std::string FormatDateTime(DateTime value);
    static bool ParseDateTime(const std::string& text, DateTime& value);

    // Records as JSON (T needs nlohmann to_json/from_json). A blank or unreadable text gives a new T;
    // a text member that is not UTF-8 is saved with replacement characters.
    template <class T>
    static T LoadData(const std::string& key);
    template <class T>
    static void SaveData(const std::string& key, const T& data) {
        engine::Prefs::SetString(key, engine::Json::Dump(nlohmann::json(data)));
    }

    // Keys
    static void Delete(const std::string& key) { engine::Prefs::DeleteKey(key); }
    static void DeleteAll() { engine::Prefs::DeleteAll(); }
};

template <class T>
T GameData::LoadData(const std::string& key) {
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return T{};
    auto parsed = engine::Json::Parse(text);
    if (parsed) {
        try {
            return parsed->get<T>();
        } catch (const std::exception&) {
        }
    }
    engine::Log::Warning("saved record \"" + key + "\" is unreadable; starting from a new one");
    return T{};
}

}  // namespace Kesh
