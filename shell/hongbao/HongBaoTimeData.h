#pragma once
// The saved online-time record of the red packets, JSON under "HongBaoTimeData_KEY":
// {"_timeNodes": next node to pay, "__totleSecondTime": seconds counted today, "StartTimeData": the day
// they belong to as a local "YYYY-MM-DD 00:00:00", or "000" before the first stamp}. An unreadable
// record is kept under "HongBaoTimeData_KEY.corrupt" with a log line, and a fresh one starts.
#include <memory>
#include <string>

#include "engine/platform/Clock.h"

namespace Kesh::HongbaoStarter {

struct LocalDate {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const LocalDate&) const = default;
};

class HongBaoTimeData final {
public:
    static constexpr const char* SAVE_KEY = "HongBaoTimeData_KEY";
    static constexpr const char* Unstamped = "000";

    int _timeNodes = 0;
    int __totleSecondTime = 0;
    std::string StartTimeData = Unstamped;

    // The process-wide record
    static HongBaoTimeData& inst();  // loaded on first access
    static std::unique_ptr<HongBaoTimeData> Load();
    void Save() const;

    // Days
    LocalDate GetStartTime();                  // stamps today (in memory) when not stamped yet
    bool IsDataTimeSpine();                    // today is later than the start day: restamps today (in memory)
    static LocalDate Today();                  // the device's local date
    static std::string Stamp(LocalDate date);  // "YYYY-MM-DD 00:00:00"
    static bool ParseStamp(const std::string& text, LocalDate& date);

    static void ResetForTests();
};

}  // namespace Kesh::HongbaoStarter
