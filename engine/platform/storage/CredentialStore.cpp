/*
 * Keeps a map of keys to strings in memory and mirrors it to one JSON file. The public calls take
 * the one mutex, and Get, Set and Delete load the file on first use; Set, and a Delete that
 * removes something, then rewrite the whole file. Load and Save do no locking of their own, so
 * they must be called with the mutex held. An engine reset drops the memory copy, and the next
 * call reads the file again.
 */
#include "engine/platform/storage/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Paths.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, std::string> values;
};

// Built on first call, so it is ready whenever it is needed, regardless of the order in which
// other globals are initialised.
State& S() {
    static State state;
    return state;
}

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool resetHookAdded = [] {
    Engine::AddResetHook([] { CredentialStore::Reload(); });
    return true;
}();

std::string ReadWhole(int fd) {
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any byte came; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

void Load(State& s) {
    if (s.loaded) return;
    // Set before the file is touched, so a missing or rejected file is not tried again on every
    // call, only after Reload.
    s.loaded = true;
    s.values.clear();
    const std::string path = CredentialStore::FilePath();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;  // none yet
    struct stat st {};
    // The mask picks the group and other bits: 0644 leaves 044 and is narrowed, 0600 leaves 0 and
    // is kept.
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
        Log::Warning("credential store was readable by others; narrowed to the owner");
        ::fchmod(fd, 0600);
    }
    const std::string text = ReadWhole(fd);
    ::close(fd);
    auto parsed = Json::Parse(text);
    bool ok = parsed && parsed->is_object();
    if (ok)
        for (auto& [k, v] : parsed->items()) {
            // One value that is not a string rejects the whole file; the entries already copied
            // are cleared below, so a partly loaded store is never used.
            if (!v.is_string()) {
                ok = false;
                break;
            }
            s.values[k] = v.get<std::string>();
        }
    if (!ok) {
        s.values.clear();
        Log::Error("credential store unreadable; moved aside to " + path + ".corrupt and started empty");
        std::rename(path.c_str(), (path + ".corrupt").c_str());
    }
}

bool Save(const State& s) {
    const std::string path = CredentialStore::FilePath();
    const std::string temp = path + ".tmp";
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : s.values) j[k] = v;
    const std::string text = j.dump();
    ::unlink(temp.c_str());
    // O_EXCL insists on creating a new file, which is why a leftover temp is unlinked first. The
    // mode is given at creation, so the secrets are not exposed even briefly.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Error(std::string("credential store: cannot create its file: ") + std::strerror(errno));
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0;  // whatever the umask
    size_t written = 0;
    // write may accept fewer bytes than asked: with 60 of 100 taken, the next round sends 40 from
    // offset 60.
    while (ok && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            written += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // The close is evaluated first so the descriptor is released even after a failed write or
    // fsync.
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        Log::Error(std::string("credential store: save failed: ") + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    const std::string folder = Paths::PersistentDataPath();
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

std::string CredentialStore::FilePath() { return Paths::PersistentDataPath() + "/credentials.json"; }

std::optional<std::string> CredentialStore::Get(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    Load(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(const std::string& key, const std::string& value) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    Load(s);
    s.values[key] = value;
    return Save(s);
}

bool CredentialStore::Delete(const std::string& key) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    Load(s);
    // An absent key counts as deleted and the file is left as it is.
    if (s.values.erase(key) == 0) return true;
    return Save(s);
}

// Values whose save failed exist only in this map, so they are lost here.
void CredentialStore::Reload() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.values.clear();
}

}  // namespace engine
