/*
 * Runs a background thread that waits one period, trims the glibc heap, counts the pass and
 * repeats until destruction; without glibc it only counts.
 */
#include "platform/HeapTrimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bellacove::platform {

HeapTrimmer::HeapTrimmer(std::chrono::milliseconds period)
    : thread_([this, period](std::stop_token stop) { run(stop, period); }) {}

HeapTrimmer::~HeapTrimmer() {
    thread_.request_stop();
    wake_.notify_all();
}

std::size_t HeapTrimmer::trims() const {
    std::lock_guard lock(mutex_);
    return trims_;
}

void HeapTrimmer::run(std::stop_token stop, std::chrono::milliseconds period) {
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // The predicate is always false, so only the timeout or a stop request ends the wait.
            // The lock is released before trimming, so trims() need not wait.
            if (wake_.wait_for(lock, stop, period, [] { return false; }) || stop.stop_requested())
                return;
        }
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        std::lock_guard lock(mutex_);
        ++trims_;
    }
}

}  // namespace bellacove::platform
