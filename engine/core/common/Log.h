#pragma once
// Plain text log lines to stderr, with a capture that tests read back.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log final {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Capture
    static std::vector<LogLine> Lines();              // everything written since the last Clear
    static bool Contains(std::string_view fragment);  // any captured line holds the fragment
    static int Count(std::string_view fragment);
    static void Clear();
    static void SetEcho(bool toStderr);                             // tests may silence stderr; capture stays on
    static void SetSink(std::function<void(const LogLine&)> sink);  // an extra listener (the bridge forwards lines)

private:
    static inline std::mutex mutex;
    static inline std::vector<LogLine> lines;
    static inline bool echo = true;
    static inline std::function<void(const LogLine&)> sink;
};

}  // namespace engine
