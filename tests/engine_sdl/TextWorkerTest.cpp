// The text drawer's thread: what a frame waits for runs before what is only prepared, a
// frame's job no frame asks for any more is dropped, and a wait ends at its time.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "engine/sdl/TextWorker.h"

namespace bellacove::engine::sdl {
namespace {

// A worker whose first job holds it until opened, so the queue behind it is known.
struct HeldWorker {
    HeldWorker() {
        worker.queue(
            "held",
            [this] {
                started.set_value();
                gate.get_future().wait();
                return TextWorker::Result{};
            },
            false);
        started.get_future().wait();
    }
    TextWorker::Job noting(const std::string& name, float px) {
        return [this, name, px] {
            ran.push_back(name);  // one job at a time: no lock needed
            TextWorker::Result r;
            r.px = px;
            return r;
        };
    }
    std::promise<void> started;
    std::promise<void> gate;
    std::vector<std::string> ran;
    TextWorker worker;
};

TEST(TextWorkerTest, AFramesJobRunsBeforeThePreparedOnesQueuedEarlier) {
    HeldWorker w;
    w.worker.queue("a", w.noting("a", 1), false);
    w.worker.queue("b", w.noting("b", 2), false);
    w.worker.queue("c", w.noting("c", 3), true);
    w.worker.queue("b", w.noting("b again", 0), true);  // asked by a frame: goes up, runs once
    EXPECT_FALSE(w.worker.waitFor("c", 1));             // held: the wait ends at its time
    w.gate.set_value();
    EXPECT_TRUE(w.worker.waitFor("a", -1));
    w.worker.waitIdle();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(w.worker.take("b")->px, 2);
    EXPECT_FALSE(w.worker.take("b"));  // taken once
    EXPECT_TRUE(w.worker.knows("a"));
}

TEST(TextWorkerTest, AFramesJobNoFrameAsksForAnyMoreIsDropped) {
    HeldWorker w;
    w.worker.queue("gone", w.noting("gone", 1), true);
    w.worker.queue("still shown", w.noting("still shown", 2), true);
    w.worker.queue("prepared", w.noting("prepared", 3), false);
    for (int frame = 0; frame < 4; ++frame) {
        w.worker.newFrame();
        w.worker.queue("still shown", w.noting("twice", 0), true);
    }
    w.gate.set_value();
    EXPECT_FALSE(w.worker.waitFor("gone", -1));
    w.worker.waitIdle();
    EXPECT_EQ(w.ran, (std::vector<std::string>{"still shown", "prepared"}));
    EXPECT_FALSE(w.worker.knows("gone"));
}

}  // namespace
}  // namespace bellacove::engine::sdl
