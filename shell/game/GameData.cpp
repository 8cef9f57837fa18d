/*
 * Turns dates into text and back for the preference store: SetDateTime writes what FormatDateTime
 * gives, and GetDateTime reads through TryGetDateTime and ParseDateTime. Both directions use the
 * local time zone, and fractions of a second are lost on the way.
 */
#include "shell/game/GameData.h"

#include <cstdio>
#include <ctime>

namespace Kesh {

std::string GameData::FormatDateTime(DateTime value) {
    std::time_t t = std::chrono::system_clock::to_time_t(value);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

bool GameData::ParseDateTime(const std::string& text, DateTime& value) {
    std::tm local{};
    int consumed = 0;
    // %n records how much was read, so anything but spaces or tabs after the seconds makes the
    // text unreadable.
    if (std::sscanf(text.c_str(), " %d-%d-%d %d:%d:%d%n", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                    &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        text.find_first_not_of(" \t", static_cast<size_t>(consumed)) != std::string::npos) {
        value = DateTime::min();
        return false;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) {
        value = DateTime::min();
        return false;
    }
    value = std::chrono::system_clock::from_time_t(t);
    return true;
}

bool GameData::TryGetDateTime(const std::string& name, DateTime& value) {
    const std::string text = engine::Prefs::GetString(name, "");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    return ParseDateTime(text, value);
}

// The default survives only a missing or blank entry, because a failed ParseDateTime overwrites
// value with the earliest date.
GameData::DateTime GameData::GetDateTime(const std::string& name, DateTime defaultValue) {
    DateTime value = defaultValue;
    TryGetDateTime(name, value);
    return value;
}

void GameData::SetDateTime(const std::string& name, DateTime value) {
    engine::Prefs::SetString(name, FormatDateTime(value));
}

}  // namespace Kesh
