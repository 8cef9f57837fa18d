/*
 * Each line goes through Write, which stores it, echoes it to stderr if asked and then hands it to
 * the sink; one mutex guards the buffer, the echo flag and the sink.
 */
#include "engine/core/common/Log.h"

#include <cstdio>

namespace engine {

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Copied under the lock but called after its release, so a listener may log or read Lines
    // without deadlocking on the non-recursive mutex.
    std::function<void(const LogLine&)> listener;
    LogLine line{level, std::string(text)};
    {
        std::lock_guard lock(mutex);
        // With 200001 lines stored, the next write drops the oldest 100000 and leaves 100002 after
        // its own push.
        if (lines.size() > 200000) lines.erase(lines.begin(), lines.begin() + 100000);  // bounded for long runs
        lines.push_back(line);
        listener = sink;
        if (echo) {
            const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        }
    }
    if (listener) listener(line);
}

std::vector<LogLine> Log::Lines() {
    std::lock_guard lock(mutex);
    return lines;
}

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (const auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

void Log::SetEcho(bool toStderr) {
    std::lock_guard lock(mutex);
    echo = toStderr;
}

void Log::SetSink(std::function<void(const LogLine&)> s) {
    std::lock_guard lock(mutex);
    sink = std::move(s);
}

}  // namespace engine
