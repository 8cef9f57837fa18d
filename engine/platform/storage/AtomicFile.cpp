/*
 * Replaces files by way of a temp file beside each target, so the rename is the moment the new
 * content appears. Write handles one file step by step; WriteAll takes a group through the same
 * steps in phases, and starts renaming only when every temp file is flushed and closed. Both
 * report through Fail, which words the message from errno, so the code around each step takes care
 * to keep that value intact.
 */
#include "engine/platform/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/FileOps.h"

namespace engine {

namespace {
bool Fail(const std::string& path, const char* step, std::string* failure = nullptr) {
    // Read errno first, since building the text below may allocate and change it.
    int err = errno;
    std::string text =
        std::string("Saving ") + path + " failed at " + step + ": " + (err ? std::strerror(err) : "error");
    if (failure)
        *failure = std::move(text);
    else
        Log::Error(text);
    return false;
}
}  // namespace

std::string AtomicFile::TempPath(const std::string& path) { return path + ".tmp"; }

void AtomicFile::RemoveStaleTemp(const std::string& path) {
    std::error_code ec;
    std::string temp = TempPath(path);
    // symlink_status looks at the link itself, so a dangling link in the temp's place is also
    // found and removed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(temp, ec))) return;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(temp, ec))) {
        Log::Warning("Removing " + temp + ", left by a save that did not finish");
        FileOps::Current().Remove(temp);
        return;
    }
    // A folder in the temp file's place would fail every save; it is moved aside, never deleted.
    for (int n = 1; n < 10000; ++n) {
        // If ".aside-1" is already taken, the folder goes to ".aside-2", so an earlier one is
        // kept.
        std::string aside = temp + ".aside-" + std::to_string(n);
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        if (FileOps::Current().Rename(temp, aside))
            Log::Warning(temp + " is a folder; moved aside as " + aside + " so saves can go on");
        else
            Log::Error(temp + " is a folder and could not be moved aside: saves will fail");
        return;
    }
}

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* failure) {
    FileOps& ops = FileOps::Current();
    const std::string temp = TempPath(path);
    // Cleared so that a step which fails without setting errno is reported as plain "error" and
    // not with a stale reason.
    errno = 0;
    int fd = ops.Open(temp);
    if (fd < 0) return Fail(path, "open", failure);
    bool written = ops.Write(fd, bytes.data(), bytes.size());
    const char* step = written ? nullptr : "write";
    if (written && !ops.Sync(fd)) step = "fsync";
    // Close may overwrite errno, so the reason for a failed write or fsync is kept here.
    int savedErrno = errno;
    // Close stands first in the condition so that it runs even when an earlier step failed; the
    // earlier step is still the one reported.
    if (!ops.Close(fd) && !step) {
        step = "close";  // a close error can be a delayed write error
        savedErrno = errno;
    }
    if (step) {
        errno = savedErrno;
        Fail(path, step, failure);
        ops.Remove(temp);
        return false;
    }
    if (!ops.Rename(temp, path)) {
        Fail(path, "rename", failure);
        ops.Remove(temp);
        return false;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (!ops.SyncFolder(folder)) return Fail(path, "folder fsync", failure);
    return true;
}

bool AtomicFile::WriteAll(const std::vector<Entry>& files) {
    FileOps& ops = FileOps::Current();
    struct Temp {
        // -1 marks a descriptor that is not open, which tells cleanUp to skip closing it.
        int fd = -1;
        bool synced = false;
        // errno belongs to the thread that made the call, so each flush has to hand its value back
        // here.
        int syncErrno = 0;
    };
    // Sized once and not resized later, because the flush threads hold references to its elements.
    std::vector<Temp> temps(files.size());
    // Works at any stage: temps not yet created or already renamed are simply absent, which Remove
    // counts as success.
    auto cleanUp = [&] {
        for (size_t i = 0; i < files.size(); ++i) {
            if (temps[i].fd >= 0) ops.Close(temps[i].fd);
            ops.Remove(TempPath(files[i].path));
        }
    };
    for (size_t i = 0; i < files.size(); ++i) {
        errno = 0;
        temps[i].fd = ops.Open(TempPath(files[i].path));
        if (temps[i].fd < 0) {
            Fail(files[i].path, "open");
            cleanUp();
            return false;
        }
        if (!ops.Write(temps[i].fd, files[i].bytes.data(), files[i].bytes.size())) {
            Fail(files[i].path, "write");
            cleanUp();
            return false;
        }
    }
    // The flushes wait on the disk, not the processor: side by side they take about as long as one.
    std::vector<std::thread> flushers;
    // Starts at 1 because the calling thread flushes file 0 itself; three files need two extra
    // threads.
    for (size_t i = 1; i < files.size(); ++i)
        flushers.emplace_back([&ops, &temp = temps[i]] {
            temp.synced = ops.Sync(temp.fd);
            temp.syncErrno = errno;
        });
    if (!files.empty()) {
        temps[0].synced = ops.Sync(temps[0].fd);
        temps[0].syncErrno = errno;
    }
    // All flushes must end before the results are read or cleanUp closes a descriptor still in
    // use.
    for (auto& flusher : flushers) flusher.join();
    for (size_t i = 0; i < files.size(); ++i) {
        if (!temps[i].synced) {
            errno = temps[i].syncErrno;
            Fail(files[i].path, "fsync");
            cleanUp();
            return false;
        }
        errno = 0;
        bool closed = ops.Close(temps[i].fd);
        // Forget the number even when Close failed; the system may reuse it, and cleanUp must not
        // close another file.
        temps[i].fd = -1;
        if (!closed) {
            Fail(files[i].path, "close");
            cleanUp();
            return false;
        }
    }
    // A set, so two files in the same folder cause one folder sync.
    std::set<std::string> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!ops.Rename(TempPath(files[i].path), files[i].path)) {
            Fail(files[i].path, "rename");
            cleanUp();
            return false;
        }
        folders.insert(std::filesystem::path(files[i].path).parent_path().string());
    }
    bool ok = true;
    // A failed folder does not stop the loop; the remaining ones are still synced.
    for (const auto& folder : folders)
        if (!ops.SyncFolder(folder)) ok = Fail(folder, "folder fsync");
    return ok;
}

}  // namespace engine
