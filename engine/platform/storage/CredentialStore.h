#pragma once
// Secrets (access tokens) kept apart from the ordinary preferences: one JSON file "credentials.json" in
// the persistent folder, readable and writable by the owner only (0600), written atomically (temp file,
// fsync, rename, fsync of the folder). A file that others may read is narrowed to 0600 with a log line;
// an unreadable one is moved aside ("credentials.json.corrupt") and the store starts empty. Values are
// never logged. A failed save logs and keeps the value in memory for this run.
#include <optional>
#include <string>

namespace engine {

class CredentialStore final {
public:
    static std::optional<std::string> Get(const std::string& key);
    static bool Set(const std::string& key, const std::string& value);  // saves at once
    static bool Delete(const std::string& key);
    static std::string FilePath();  // "<persistent folder>/credentials.json"
    static void Reload();           // forget the memory copy (tests, a changed folder)
};

}  // namespace engine
