/*
 * Checks how MainThreadDispatcher hands work from any thread to the one that calls drain(). Posted
 * tasks wait in a queue; drain() runs those that were there when it began, in post order, and
 * returns how many ran. The tests cover posting from inside a task, posting from several threads
 * at once, and a task that throws.
 */
#include "platform/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace bellacove::platform {
namespace {

TEST(MainThreadDispatcherTest, DrainRunsQueuedTasksInOrderAndLeavesNewOnesForNextDrain) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.post([&] { ran.push_back(1); });
    // A task may post while it runs, so drain() cannot hold a lock that post() waits for. Task 4
    // stays for the second drain; otherwise a task that reposts itself would keep one drain going
    // for good.
    dispatcher.post([&] {
        ran.push_back(2);
        dispatcher.post([&] { ran.push_back(4); });  // posted while draining
    });
    dispatcher.post([&] { ran.push_back(3); });

    EXPECT_EQ(dispatcher.drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dispatcher.pending(), 1u);
    EXPECT_EQ(dispatcher.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(dispatcher.drain(), 0u);
}

TEST(MainThreadDispatcherTest, TasksFromManyThreadsAllRunOnTheDrainingThreadInPostOrder) {
    constexpr int kThreads = 4;
    constexpr int kTasks = 500;
    MainThreadDispatcher dispatcher;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> order(kThreads);
    // A plain bool and plain vectors will do, as the tasks touch them on the draining thread
    // alone.
    bool allOnMain = true;
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < kThreads; ++t) {
            workers.emplace_back([&, t] {
                for (int i = 0; i < kTasks; ++i) {
                    dispatcher.post([&, t, i] {
                        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                        order[static_cast<size_t>(t)].push_back(i);
                    });
                }
            });
        }
        // Draining while the workers post is the normal frame loop.
        for (int i = 0; i < 100; ++i) dispatcher.drain();
    }
    // The jthreads joined at the end of the block, so all 4 * 500 posts are in and this drain runs
    // what is left.
    dispatcher.drain();
    EXPECT_TRUE(allOnMain);
    for (const std::vector<int>& sequence : order) {
        ASSERT_EQ(sequence.size(), static_cast<size_t>(kTasks));
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(sequence[static_cast<size_t>(i)], i);
    }
}

TEST(MainThreadDispatcherTest, ThrowingTaskKeepsTheRestQueuedInOrder) {
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.post([&] { ran.push_back(1); });
    dispatcher.post([] { throw std::runtime_error("task failed"); });
    dispatcher.post([&] { ran.push_back(3); });
    dispatcher.post([&] { ran.push_back(4); });
    EXPECT_THROW(dispatcher.drain(), std::runtime_error);
    dispatcher.post([&] { ran.push_back(5); });
    // The throwing task is used up; 3 and 4 kept their place ahead of 5, which makes three.
    EXPECT_EQ(dispatcher.drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

}  // namespace
}  // namespace bellacove::platform
