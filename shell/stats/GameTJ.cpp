/*
 * Sends level and custom events to the statistics interface, which is looked up afresh for each
 * send; while there is none, a level event is only logged. Level_Enter stores the name that later
 * success and failure reports use, so it has to come first. Attribute events pass through BuildMap
 * and CheckAndLog, which MyGameTj uses as well.
 */
#include "shell/stats/GameTJ.h"

#include <algorithm>
#include <cctype>

#include "bridge/tj/TjManager.h"
#include "engine/core/common/Log.h"

namespace Kesh {

namespace {
bool IsBlank(const std::string& s) {
    // An empty string counts as blank, since all_of holds for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values, which UTF-8 bytes have where
    // char is signed.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

Zeph::TjBase* Statistics() {
    auto* manager = Zeph::TjManager::Instance();
    return manager ? manager->Interface() : nullptr;
}
}  // namespace

void GameTJ::Level_Enter(int id) { Level_Enter(std::to_string(id)); }

void GameTJ::Level_Enter(const std::string& levelName) {
    currLevelName = levelName;
    engine::Log::Info("=======> Level_Enter " + currLevelName);
    if (auto* tj = Statistics()) tj->StartLevel(currLevelName);
}

void GameTJ::Level_Succ() {
    engine::Log::Info("=======> Level_Succ " + currLevelName);
    if (auto* tj = Statistics()) tj->FinishLevel(currLevelName, "");
}

void GameTJ::Level_Fail() {
    engine::Log::Info("=======> Level_Fail " + currLevelName);
    if (auto* tj = Statistics()) tj->FailLevel(currLevelName, "");
}

void GameTJ::CustomEvent(const std::string& eventId, const std::string& label) {
    engine::Log::Info("=======> CustomEvent " + eventId + " - " + label);
    auto* tj = Statistics();
    if (!tj) return;
    if (IsBlank(label))
        tj->TJCustomEvent(eventId);
    else
        tj->TJCustomEvent(eventId, label);
}

void GameTJ::CustomEvent(const std::string& eventId, const EventMap& map) {
    if (!CheckAndLog(eventId, map)) return;
    if (auto* tj = Statistics()) tj->TJCustomEvent(eventId, map);
}

void GameTJ::CustomEvent(const std::string& eventId, const std::string& key, const std::string& value,
                         const std::vector<std::string>& keyValues) {
    CustomEvent(eventId, BuildMap(key, value, keyValues));
}

GameTJ::EventMap GameTJ::BuildMap(const std::string& key, const std::string& value,
                                  const std::vector<std::string>& keyValues) {
    EventMap map;
    // A repeated key keeps its first position and takes the last value: level/3 followed by
    // {level, 4, a, 1, b} gives level:4, a:1.
    auto set = [&map](const std::string& k, const std::string& v) {
        for (auto& entry : map)
            if (entry.first == k) {
                entry.second = v;
                return;
            }
        map.emplace_back(k, v);
    };
    set(key, value);
    // Testing i + 1 avoids the wrap-around that size() - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < keyValues.size(); i += 2) set(keyValues[i], keyValues[i + 1]);
    return map;
}

bool GameTJ::CheckAndLog(const std::string& eventId, const EventMap& map) {
    // An empty map is refused without a log line.
    if (map.empty()) return false;
    std::string joined;
    bool invalid = false;
    for (auto& [k, v] : map) {
        if (!joined.empty()) joined += ",";
        joined += k + ":" + v;
        // The loop goes on after a blank key so that the log line shows the whole map; blank
        // values pass.
        if (IsBlank(k)) invalid = true;
    }
    if (invalid) {
        engine::Log::Info("=======> [Invliad] CustomEvent " + eventId + " - " + joined);
        return false;
    }
    engine::Log::Info("=======> CustomEvent " + eventId + " - " + joined);
    return true;
}

}  // namespace Kesh
