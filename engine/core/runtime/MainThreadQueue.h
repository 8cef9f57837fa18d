#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue final {
public:
    static void Post(std::function<void()> work);  // thread-safe
    static void Drain();                           // main thread only; runs what was posted before the call
    static size_t Pending();
    static void ResetForTests();  // drops what is queued

private:
    static inline std::mutex mutex;
    static inline std::vector<std::function<void()>> queue;
};

}  // namespace engine
