#include "platform/MainThreadDispatcher.h"

#include <iterator>
#include <utility>

namespace bellacove::platform {

void MainThreadDispatcher::post(Task task) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
}

size_t MainThreadDispatcher::drain() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    size_t done = 0;
    try {
        for (; done < batch.size(); ++done) batch[done]();
    } catch (...) {
        // Put back what did not run, ahead of anything posted since, and let it fly.
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin() + done + 1),
                      std::make_move_iterator(batch.end()));
        throw;
    }
    return done;
}

size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace bellacove::platform
