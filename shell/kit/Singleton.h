#pragma once
// The shell's plain lazy singleton: created on first access under a lock, through T's non-public
// parameterless constructor (T befriends Singleton<T>). A throwing constructor leaves no instance
// and the exception reaches the caller after the lock is released.
#include <atomic>
#include <memory>
#include <mutex>

namespace Kesh {

template <class T>
class Singleton {
public:
    static T& inst() {
        if (T* existing = instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard lock(mutex);
        if (T* existing = instance.load(std::memory_order_relaxed)) return *existing;
        storage().reset(new T());
        instance.store(storage().get(), std::memory_order_release);
        return *storage();
    }
    static void ResetForTests() {
        std::lock_guard lock(mutex);
        instance.store(nullptr);
        storage().reset();
    }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& storage() {
        static std::unique_ptr<T> owned;
        return owned;
    }
    static inline std::atomic<T*> instance{nullptr};
    static inline std::mutex mutex;
};

}  // namespace Kesh
