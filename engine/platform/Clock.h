#pragma once
// Wall-clock dates and times, and monotonic elapsed time, both of which tests can set.
// Real by default; once a test sets or advances them they stay frozen until moved again or cleared.
#include <chrono>
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday
    int yearDay = 0;  // 0..365
};

class Clock final {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Wall clock
    static TimePoint Now();
    static int64_t UnixSeconds();
    static LocalDateTime LocalNow();  // in the local time zone (or the test offset)
    static LocalDateTime ToLocal(TimePoint when);

    // Monotonic
    static double ElapsedSeconds();  // since the process started; never goes back

    // Test control
    static void SetNowForTests(TimePoint when);                              // freezes the wall clock there
    static void SetLocalOffsetForTests(std::chrono::minutes offsetFromUtc);  // local = UTC + offset
    static void SetElapsedForTests(double seconds);                          // freezes the monotonic clock
    static void AdvanceForTests(double seconds);  // moves both (freezing either that was still real)
    static void ResetForTests();                  // both real again, local zone from the system
};

}  // namespace engine
