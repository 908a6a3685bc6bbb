#pragma once
// What the benchmarks share: temporary folders, per-call latency figures, and a headless
// game brought into the main scene with eight guests waiting, on the shipped content.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/HeadlessGame.h"
#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::bench {

#ifdef NDEBUG
inline constexpr bool kRelease = true;
#else
// The debug build only checks that the benchmarks run (bench_smoke): keep its loops short.
inline constexpr bool kRelease = false;
#endif

/// A fresh folder under the system's temporary one, removed with the object.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("bellacove-bench-" + tag + "-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Times single calls, for figures a mean hides: median, 99th percentile and the slowest.
class Latencies {
public:
    using Clock = std::chrono::steady_clock;

    template <class Fn>
    void time(Fn&& fn) {
        const auto start = Clock::now();
        fn();
        samples_.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }

    /// Sets median_us, p99_us and max_us on the benchmark's counters.
    void publish(benchmark::State& state) {
        if (samples_.empty()) return;
        std::sort(samples_.begin(), samples_.end());
        auto at = [&](double q) {
            return samples_[std::min(
                samples_.size() - 1,
                static_cast<size_t>(q * static_cast<double>(samples_.size())))];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = samples_.back();
        state.counters["samples"] = static_cast<double>(samples_.size());
    }

private:
    std::vector<double> samples_;
};

/// The shipped game, headless on a private store, in the main scene of a returning player
/// of the first shop past level 0, the goals read and the tutorials seen, all eight guest
/// spots taken.
class MainSceneGame {
public:
    // 2026-12-22 10:00:00 UTC
    static constexpr int64_t kStart = 1797933600000;

    MainSceneGame() : dir_("main") {
        game::GameOptions options;
        options.storePath = dir_.path() / "store.db";
        options.timeZone = "UTC";
        options.culture = "en_US";
        options.deviceLanguage = "English";
        options.seed = 7;
        headless_ = std::make_unique<game::HeadlessGame>(options, kStart);
        headless_->launch();
        auto& prefs = headless_->game().store();
        prefs.setInt("saveIntro", 1);
        prefs.setString("saveLanguage", "En");
        prefs.setInt("saveMyShop", 1);
        prefs.setInt("saveMyLevel", 1);
        prefs.setInt("saveGoals", 1);
        // Every tutorial seen, so no card stands in front of the shop.
        for (const char* seen : {"saveTutorial_PlayInfo_Play", "saveTutorial_PlayInfo_FreePlay",
                                 "saveTutorial_DressUp"})
            prefs.setInt(seen, 1);
        for (int i = 0; i < game::GuestManager::kSpotCount; ++i)
            prefs.setInt("saveGuestSpot" + std::to_string(i), 1);
        holdWave();
        headless_->relaunch();
        // The title's designed pause, the curtain in and out.
        headless_->run(1.5 + 2);
        if (host().sceneName() != "Main") throw std::runtime_error("the game did not reach Main");
        if (waitingGuests() != game::GuestManager::kSpotCount)
            throw std::runtime_error("not every guest spot shows a guest");
    }

    game::HeadlessGame& headless() { return *headless_; }
    engine::Host& host() { return headless_->host(); }

    /// Restarts the guest period now, so no wave comes for the next 20 minutes of play.
    void holdWave() {
        auto& g = headless_->game();
        g.store().setString("saveGuestResetTime",
                            g.culture().formatDateTime(headless_->clock().nowMillis()));
    }

    int waitingGuests() const {
        int shown = 0;
        if (auto* guests = game::GuestManager::instnace)
            for (auto* figure : guests->guestList) shown += figure && figure->activeInTree();
        return shown;
    }

private:
    TempDir dir_;
    std::unique_ptr<game::HeadlessGame> headless_;
};

/// The one game of the whole run: the game's services are process-wide, so two games alive
/// at once would share them.
inline MainSceneGame& mainGame() {
    static MainSceneGame game;
    return game;
}

/// Tables read through the main game's resource cache, as its own loader reads them (a
/// benchmark that reads other tables puts this back when it ends).
inline void useGameTableLoader() {
    game::CSVReader::setSharedTextLoader([r = &mainGame().headless().resources()](
                                             std::string_view path) { return r->loadText(path); });
}

}  // namespace bellacove::bench
