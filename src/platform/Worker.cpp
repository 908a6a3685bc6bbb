/*
 * Passes jobs through a queue that one mutex guards together with both flags. wake_ tells the
 * thread of work or of stopping; idle_ tells settle() that the queue has run dry.
 */
#include "platform/Worker.h"

#include <utility>

namespace bellacove::platform {

Worker::Worker() : thread_([this] { run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Worker::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Worker::settle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job has left the queue but not finished; busy_ keeps settle() waiting for it.
        busy_ = true;
        // Running unlocked lets the job itself post more.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace bellacove::platform
