#include "platform/HeapTrimmer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace bellacove::platform {
namespace {

using namespace std::chrono_literals;

TEST(HeapTrimmerTest, TrimsOverAndOverWhileItLives) {
    HeapTrimmer trimmer(1ms);
    // Generous: a loaded machine may not run the thread for a while.
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (trimmer.trims() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_GE(trimmer.trims(), 3u);
}

TEST(HeapTrimmerTest, StopsWithoutWaitingForItsPeriod) {
    // The window app's exit waits for this; with an hour's period the test would time out.
    auto started = std::chrono::steady_clock::now();
    { HeapTrimmer trimmer(1h); }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
}

}  // namespace
}  // namespace bellacove::platform
