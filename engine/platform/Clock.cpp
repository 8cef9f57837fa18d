/*
 * Serves wall-clock and monotonic time from the system unless an override is stored, with separate
 * optional values for wall time, elapsed time and zone offset. Each reader checks its own
 * override, so freezing one clock leaves the other running. An engine reset clears the overrides
 * but keeps the start point of the elapsed time.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct State {
    std::optional<Clock::TimePoint> now;
    std::optional<double> elapsed;
    std::optional<std::chrono::minutes> offset;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

State& S() {
    static State s;
    return s;
}

State& Touched() { return S(); }

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool resetHookAdded = [] {
    Engine::AddResetHook([] { Clock::ResetForTests(); });
    return true;
}();

double RealElapsed() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - S().start).count(); }

}  // namespace

Clock::TimePoint Clock::Now() { return S().now ? *S().now : std::chrono::system_clock::now(); }

int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

LocalDateTime Clock::LocalNow() { return ToLocal(Now()); }

LocalDateTime Clock::ToLocal(TimePoint when) {
    std::tm tm{};
    // Rounds toward the past: half a second before the epoch is second -1, so it reads 23:59:59
    // UTC of the day before.
    auto secs = std::chrono::floor<std::chrono::seconds>(when.time_since_epoch()).count();
    if (S().offset) {
        // Shifts the instant and reads it as UTC, which leaves the process time zone alone: 23:30
        // UTC with an offset of 60 becomes 00:30 the next day.
        std::time_t shifted = static_cast<std::time_t>(secs + S().offset->count() * 60);
        gmtime_r(&shifted, &tm);
    } else {
        std::time_t t = static_cast<std::time_t>(secs);
        localtime_r(&t, &tm);
    }
    LocalDateTime d;
    // tm counts years from 1900 and months from 0.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.weekday = tm.tm_wday;
    d.yearDay = tm.tm_yday;
    return d;
}

double Clock::ElapsedSeconds() { return S().elapsed ? *S().elapsed : RealElapsed(); }

void Clock::SetNowForTests(TimePoint when) { Touched().now = when; }

void Clock::SetLocalOffsetForTests(std::chrono::minutes offsetFromUtc) { Touched().offset = offsetFromUtc; }

// After 10, setting 4 keeps 10; a first value of -1 becomes 0.
void Clock::SetElapsedForTests(double seconds) {
    auto& s = Touched();
    // Never backwards: the monotonic clock is monotonic for its readers.
    s.elapsed = std::max(seconds, s.elapsed ? *s.elapsed : 0.0);
}

void Clock::AdvanceForTests(double seconds) {
    auto& s = Touched();
    // A negative step moves nothing but still freezes both clocks.
    if (seconds < 0) seconds = 0;
    s.now =
        Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    s.elapsed = ElapsedSeconds() + seconds;
}

void Clock::ResetForTests() {
    auto& s = S();
    s.now.reset();
    s.elapsed.reset();
    s.offset.reset();
}

}  // namespace engine
