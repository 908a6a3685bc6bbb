#pragma once
// One background thread that runs posted jobs in order. The house services answer on it, as a
// real client library answers on a thread of its own; settle() lets a deterministic run wait
// until every job posted so far has run.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bellacove::platform {

class Worker {
public:
    using Job = std::function<void()>;

    Worker();
    ~Worker();  ///< runs what is queued, then joins
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Any thread.
    void post(Job job);
    /// Blocks until the queue is empty and no job runs. Never call it from a job.
    void settle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace bellacove::platform
