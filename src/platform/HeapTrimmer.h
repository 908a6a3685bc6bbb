#pragma once
// Gives the heap's free pages back to the system now and then, on a thread of its own.
//
// The window app's graphics driver (Mesa's software renderer) bins each frame's draws into
// 64 KB blocks as the frame is presented: a heavy frame (a scene change, a panel's first
// opening) holds up to 28 MB of them at once. They are freed when the frame is drawn, but
// they lie among long-lived small blocks of the heap, so the heap keeps their pages, and the
// next peak (pictures being made for the next scene) comes on top of them. Mapping each such block
// apart (a lower mapping threshold) gives them back as well but costs every heavy frame a mapping
// per block. A trim costs a fraction of a millisecond off the drawing thread, which waits for it
// only if it allocates meanwhile. It is done on a clock, not when the process has grown: freeing
// does not lower the resident memory, so a trim made while a heavy frame's blocks were still in use
// would leave them kept for good.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stop_token>
#include <thread>

namespace bellacove::platform {

class HeapTrimmer {
public:
    static constexpr std::chrono::milliseconds kPeriod{250};
    explicit HeapTrimmer(std::chrono::milliseconds period = kPeriod);
    /// Stops the thread at once, without waiting for the period to end.
    ~HeapTrimmer();
    HeapTrimmer(const HeapTrimmer&) = delete;
    HeapTrimmer& operator=(const HeapTrimmer&) = delete;

    /// Times the heap was trimmed so far.
    std::size_t trims() const;

private:
    void run(std::stop_token stop, std::chrono::milliseconds period);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::size_t trims_ = 0;
    std::jthread thread_;  // last: started once the members it uses exist
};

}  // namespace bellacove::platform
