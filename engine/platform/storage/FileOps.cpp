/*
 * Wraps the POSIX calls behind virtual methods, with Current choosing between the shared real
 * object and an override installed by a test.
 */
#include "engine/platform/storage/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {
std::unique_ptr<FileOps>& Override() {
    static std::unique_ptr<FileOps> ops;
    return ops;
}
}  // namespace

int FileOps::Open(const std::string& path) {
    int fd;
    do fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool FileOps::Write(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    // Continues after a partial write from where it stopped, and retries when a signal interrupts.
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool FileOps::Sync(int fd) { return ::fsync(fd) == 0; }

bool FileOps::Close(int fd) { return ::close(fd) == 0; }

bool FileOps::Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

bool FileOps::SyncFolder(const std::string& folder) {
    // A bare file name such as "save.json" has an empty parent path, which stands for the current
    // folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool FileOps::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

// Callers may hold this reference for a whole save, so the override must not be replaced while one
// is running; that would destroy the object in use.
FileOps& FileOps::Current() {
    static FileOps real;
    auto& o = Override();
    return o ? *o : real;
}

void FileOps::SetForTests(std::unique_ptr<FileOps> ops) { Override() = std::move(ops); }

}  // namespace engine
