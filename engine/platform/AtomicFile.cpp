/*
 * Replaces a file by writing a temporary beside it, syncing and closing that, and renaming it over
 * the target, so a failure before the rename leaves the previous file as it was. A failed step is
 * logged by name and makes the write return false.
 */
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/FileOps.h"

namespace engine {

namespace {
bool Fail(const std::string& path, const char* step) {
    // Read first, since building or logging the message may change errno.
    int err = errno;
    Log::Error(std::string("Saving ") + path + " failed at " + step + ": " + (err ? std::strerror(err) : "error"));
    return false;
}
}  // namespace

std::string AtomicFile::TempPath(const std::string& path) { return path + ".tmp"; }

void AtomicFile::RemoveStaleTemp(const std::string& path) {
    std::error_code ec;
    std::string temp = TempPath(path);
    if (std::filesystem::exists(temp, ec)) {
        Log::Warning("Removing " + temp + ", left by a save that did not finish");
        FileOps::Current().Remove(temp);
    }
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
    FileOps& ops = FileOps::Current();
    const std::string temp = TempPath(path);
    errno = 0;
    int fd = ops.Open(temp);
    if (fd < 0) return Fail(path, "open");
    bool written = ops.Write(fd, bytes.data(), bytes.size());
    const char* step = written ? nullptr : "write";
    if (written && !ops.Sync(fd)) step = "fsync";
    // Kept because Close, which runs even after a failed write or sync to release the descriptor,
    // may overwrite the errno of the first failure.
    int savedErrno = errno;
    if (!ops.Close(fd) && !step) {
        step = "close";  // a close error can be a delayed write error
        savedErrno = errno;
    }
    if (step) {
        errno = savedErrno;
        Fail(path, step);
        ops.Remove(temp);
        return false;
    }
    if (!ops.Rename(temp, path)) {
        Fail(path, "rename");
        ops.Remove(temp);
        return false;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    // The rename has already happened: false here means the new content is in place but may not
    // survive a power loss.
    if (!ops.SyncFolder(folder)) return Fail(path, "folder fsync");
    return true;
}

}  // namespace engine
