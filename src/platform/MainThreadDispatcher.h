#pragma once
// Hands work from any thread to the main thread: workers post, the host drains at the start
// of each frame.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace bellacove::platform {

class MainThreadDispatcher {
public:
    using Task = std::function<void()>;

    /// Any thread.
    void post(Task task);

    /// Main thread: runs, in the order posted, every task queued before the call; tasks
    /// posted meanwhile wait for the next drain. Returns how many ran. If a task throws,
    /// the ones after it stay queued and the exception goes on.
    size_t drain();

    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> queue_;
};

}  // namespace bellacove::platform
