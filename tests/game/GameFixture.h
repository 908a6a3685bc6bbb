#pragma once
// A headless game on a temporary store, for scenario tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Host.h"
#include "game/HeadlessGame.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {

inline std::filesystem::path makeTempDir(const std::string& tag) {
    static std::mt19937_64 rng(std::random_device{}());
    auto dir =
        std::filesystem::temp_directory_path() / ("bellacove-" + tag + "-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir;
}

class GameTest : public ::testing::Test {
protected:
    // 2026-12-22 10:00:00 UTC
    static constexpr int64_t kStart = 1797933600000;

    void TearDown() override {
        headless_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    GameOptions& options() { return options_; }

    /// Starts the game at the title on a fresh store (or the one of an earlier launch).
    HeadlessGame& launch() {
        if (!headless_) {
            options_.storePath = dir_ / "store.db";
            if (options_.timeZone.empty()) options_.timeZone = "UTC";
            if (options_.culture.empty()) options_.culture = "en_US";
            if (!options_.seed) options_.seed = 7;
            headless_ = std::make_unique<HeadlessGame>(options_, kStart);
        }
        headless_->launch();
        return *headless_;
    }

    HeadlessGame& game() { return *headless_; }
    engine::Host& host() { return headless_->host(); }
    platform::PreferencesStore& prefs() { return headless_->game().store(); }

    /// Writes a content file under a private content folder and uses that folder.
    void writeContent(const std::string& relative, const std::string& text) {
        auto file = dir_ / "content" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        options_.contentDir = dir_ / "content";
    }

    bool visible(const std::string& path) {
        engine::Element* e = host().find(path);
        return e && e->activeInTree();
    }

private:
    std::filesystem::path dir_ = makeTempDir("game");
    GameOptions options_;
    std::unique_ptr<HeadlessGame> headless_;
};

}  // namespace bellacove::game::testing

#include "MiniContent.h"

namespace bellacove::game::testing {

/// A game test on the small tables of MiniContent.h.
class MiniGameTest : public GameTest {
protected:
    void SetUp() override {
        writeContent("CSV/Language.csv", kMiniLanguage);
        writeContent("CSV/Shop.csv", kMiniShop);
        writeContent("CSV/Dress.csv", kMiniDress);
        writeContent("CSV/SystemMessage.csv", kMiniSystemMessage);
    }

    /// A fresh store through the title and the whole intro into the main scene.
    void playIntoMain() {
        launch();
        game().run(1.5 + 11 + 1.5);
        ASSERT_EQ(host().sceneName(), "Main");
        game().run(1);  // the incoming curtain has faded
    }
};

}  // namespace bellacove::game::testing
