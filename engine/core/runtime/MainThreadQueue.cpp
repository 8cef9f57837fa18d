/*
 * Holds posted work in a mutex-guarded vector that Drain empties in posting order.
 */
#include "engine/core/runtime/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Swapping the batch out lets the work run unlocked: it may Post again, and that waits for
        // the next Drain.
        batch.swap(queue);
    }
    for (auto& work : batch)
        if (work) work();
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(mutex);
    return queue.size();
}

void MainThreadQueue::ResetForTests() {
    std::lock_guard lock(mutex);
    queue.clear();
}

}  // namespace engine
