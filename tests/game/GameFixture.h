#pragma once
// A headless game on a temporary store, for scenario tests.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Host.h"
#include "engine/ScrollList.h"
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

    /// Scrolls each cell of a list into view in turn and checks what a player meets there: the
    /// cell lies wholly inside `area` (screen pixels), unclipped, apart from the cell before it
    /// (reading order), and a finger on its middle reaches it.
    void expectEachReachable(const std::vector<engine::Element*>& cells, engine::RectF area) {
        engine::RectF before{};
        for (size_t i = 0; i < cells.size(); ++i) {
            engine::Element& c = *cells[i];
            ASSERT_TRUE(host().reveal(c)) << "cell " << i << " " << c.path();
            const engine::RectF r = c.screenRect;
            EXPECT_GE(r.x, area.x - 0.5f) << i;
            EXPECT_LE(r.x + r.w, area.x + area.w + 0.5f) << i;
            EXPECT_GE(r.y, area.y - 0.5f) << i;
            EXPECT_LE(r.y + r.h, area.y + area.h + 0.5f) << i;
            engine::Element* hit = host().hitTest(r.center());
            bool reached = false;
            for (engine::Element* at = hit; at && !reached; at = at->parent()) reached = at == &c;
            // A row without a button of its own is pressed through to its list (a scroll).
            if (!c.buttonPart() && !c.receivesPointer && hit && hit == engine::scrollViewOf(c))
                reached = true;
            EXPECT_TRUE(reached) << i << " is covered by " << (hit ? hit->path() : "nothing");
            // Positions in the content do not move with the scroll, so compare them there.
            engine::Vec2 at = host().screenToLocal(*c.parent(), {r.x, r.y});
            if (i > 0) {
                bool below = at.y >= before.y + before.h - 0.5f;
                bool besideOnItsRow =
                    std::abs(at.y - before.y) < 0.5f && at.x >= before.x + before.w - 0.5f;
                EXPECT_TRUE(below || besideOnItsRow) << i << " overlaps the cell before it";
            }
            float k = 1 / host().canvasScale();
            before = {at.x, at.y, r.w * k, r.h * k};
        }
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
