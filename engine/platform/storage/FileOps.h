#pragma once
// The few file operations an atomic save needs, behind a seam: tests swap in a version that fails at a
// chosen step. Every call reports failure by its return value and leaves errno as the system set it.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class FileOps {
public:
    virtual ~FileOps() = default;

    // Steps of a save, in the order AtomicFile uses them
    virtual int Open(const std::string& path);                  // create or truncate for writing; -1 on failure
    virtual bool Write(int fd, const void* data, size_t size);  // all bytes or failure
    virtual bool Sync(int fd);                                  // fsync
    virtual bool Close(int fd);
    virtual bool Rename(const std::string& from, const std::string& to);  // replaces `to` atomically
    virtual bool SyncFolder(const std::string& folder);                   // fsync of the folder, so the rename lasts
    virtual bool Remove(const std::string& path);                         // true also when it did not exist

    // The operations in use (the real ones unless a test set others)
    static FileOps& Current();
    static void SetForTests(std::unique_ptr<FileOps> ops);  // null: the real ones again
};

}  // namespace engine
