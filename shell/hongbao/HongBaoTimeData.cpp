/*
 * Turns the saved text into one in-memory record and back, and tells when the day being counted
 * has ended. The record is loaded on the first inst() and shared from then on. Load checks the
 * fields one after another and gives up the whole record when one is bad. Changes to the fields,
 * including a new day stamp, reach the store only through Save.
 */
#include "shell/hongbao/HongBaoTimeData.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/game/GameData.h"

namespace Kesh::HongbaoStarter {

namespace {
std::unique_ptr<HongBaoTimeData>& Instance() {
    static std::unique_ptr<HongBaoTimeData> instance;
    return instance;
}

// False means the record is unreadable. The value is read as long long first, so 3000000000 fails
// the range check instead of being narrowed to a wrong int.
bool ReadInt(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;  // a missing field keeps its default
    if (!it->is_number_integer()) return false;
    const auto v = it->get<long long>();
    if (v < 0 || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

HongBaoTimeData& HongBaoTimeData::inst() {
    auto& instance = Instance();
    if (!instance) instance = Load();
    return *instance;
}

std::unique_ptr<HongBaoTimeData> HongBaoTimeData::Load() {
    auto data = std::make_unique<HongBaoTimeData>();
    const std::string text = GameData::GetString(SAVE_KEY, "");
    if (text.empty()) return data;
    auto parsed = engine::Json::Parse(text);
    bool ok = parsed && parsed->is_object() && ReadInt(*parsed, "_timeNodes", data->_timeNodes) &&
              ReadInt(*parsed, "__totleSecondTime", data->__totleSecondTime);
    if (ok) {
        auto it = parsed->find("StartTimeData");
        LocalDate date;
        if (it != parsed->end()) {
            // "000" is compared first because ParseStamp would refuse it. A record without the
            // field keeps that same default.
            ok = it->is_string() && (it->get<std::string>() == Unstamped || ParseStamp(it->get<std::string>(), date));
            if (ok) data->StartTimeData = it->get<std::string>();
        }
    }
    // The half-filled data is dropped too: a good _timeNodes beside a bad date still gives a fresh
    // record. The text is copied to a second key because the next Save overwrites the first.
    if (!ok) {
        engine::Log::Error(std::string("@@@@@@@@@ unreadable ") + SAVE_KEY + "; kept as " + SAVE_KEY +
                           ".corrupt, the online time starts afresh");
        GameData::SetString(std::string(SAVE_KEY) + ".corrupt", text);
        return std::make_unique<HongBaoTimeData>();
    }
    return data;
}

void HongBaoTimeData::Save() const {
    nlohmann::ordered_json j;
    j["_timeNodes"] = _timeNodes;
    j["__totleSecondTime"] = __totleSecondTime;
    j["StartTimeData"] = StartTimeData;
    GameData::SetString(SAVE_KEY, engine::Json::Dump(j));  // the store writes it to disk at the frame's end
}

LocalDate HongBaoTimeData::Today() {
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    return {now.year, now.month, now.day};
}

std::string HongBaoTimeData::Stamp(LocalDate date) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d 00:00:00", date.year, date.month, date.day);
    return buf;
}

bool HongBaoTimeData::ParseStamp(const std::string& text, LocalDate& date) {
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0, used = 0;
    // %n is not counted among the six conversions; it stores how many characters were read.
    // "2024-05-06 00:00:00x" gives used 19 against a size of 20 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &m, &d, &hh, &mm, &ss, &used) != 6) return false;
    if (static_cast<size_t>(used) != text.size() || m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return false;
    date = {y, m, d};
    return true;
}

LocalDate HongBaoTimeData::GetStartTime() {
    LocalDate start;
    if (StartTimeData == Unstamped || !ParseStamp(StartTimeData, start)) {
        start = Today();
        StartTimeData = Stamp(start);
    }
    return start;
}

// Answers true once per new day, since it moves the stamp to today. The seconds and the node are
// left as they are, so resetting them and calling Save is up to the caller.
bool HongBaoTimeData::IsDataTimeSpine() {
    const LocalDate start = GetStartTime();
    const LocalDate today = Today();
    // Year, month and day are compared in that order, so 2024-02-01 is later than 2024-01-31.
    if (today <= start) return false;  // the same day, or a clock set back before the start day
    StartTimeData = Stamp(today);
    return true;
}

void HongBaoTimeData::ResetForTests() { Instance().reset(); }

}  // namespace Kesh::HongbaoStarter
