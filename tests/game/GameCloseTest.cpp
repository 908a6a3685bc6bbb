// Closing the game's window while a worker's result waits for the main thread loses nothing:
// close() runs it, and what it hands on, before the store closes.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/MainThreadDispatcher.h"

namespace bellacove::game::testing {
namespace {

using GameCloseTest = GameTest;

TEST_F(GameCloseTest, QueuedWritesReachTheStoreBeforeItCloses) {
    launch();
    game().run(0.1);
    auto& store = prefs();
    auto& dispatcher = game().game().dispatcher();
    dispatcher.post([&] {
        store.setInt("saveAdsCount", 3);
        dispatcher.post([&] { store.setString("saveAdsTime", "handed on"); });
    });
    // A task that only ever posts itself again must not keep the window from closing.
    std::function<void()> forever = [&] { dispatcher.post(forever); };
    dispatcher.post(forever);

    game().game().close();
    auto file = store.file();
    game().relaunch();
    platform::PreferencesStore reopened(file);
    EXPECT_EQ(reopened.getInt("saveAdsCount"), 3);
    EXPECT_EQ(reopened.getString("saveAdsTime"), "handed on");
}

}  // namespace
}  // namespace bellacove::game::testing
