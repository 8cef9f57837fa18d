#pragma once
// Saves a whole file so that a crash or a failed step leaves either the old file or the new one,
// never a mix: write "<path>.tmp", flush and fsync it, rename it over <path>, fsync the folder.
// Every step goes through FileOps::Current().
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile final {
public:
    // Returns false (with a Log::Error naming the step) when any step failed. A failure before the
    // rename leaves the old file untouched; a failed folder fsync leaves the new file in place but
    // not yet guaranteed to survive a power cut, and is still reported as a failure. Given `failure`,
    // the same text goes there instead of the log, for a caller that retries and logs once.
    static bool Write(const std::string& path, std::string_view bytes, std::string* failure = nullptr);
    // Several files saved as above, in the time of about one: the temp files are written in order,
    // flushed to disk at the same time, renamed in order, and their folders synced once. A failure
    // renames nothing that comes after it; a file renamed before it stays replaced.
    struct Entry {
        std::string path;
        std::string_view bytes;
    };
    static bool WriteAll(const std::vector<Entry>& files);
    static std::string TempPath(const std::string& path);  // "<path>.tmp"
    static void RemoveStaleTemp(
        const std::string& path);  // the temp of a save that never finished; a folder there is moved aside
};

}  // namespace engine
