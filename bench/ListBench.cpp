// The furniture shop's list (the whole catalogue, 47 cells) open over the main scene: one logic
// frame with it resting, and one frame (logic and draw list) while a finger scrolls it against
// one while it rests, so the cost of scrolling shows as a ratio measured in one run.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "engine/ScrollList.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"

namespace {

using bellacove::bench::mainGame;
using bellacove::game::RoomShopManager;

// Opens the list and lets its card finish popping open; false (and the benchmark skipped)
// when the shop is not there.
bool openFurniture(benchmark::State& state) {
    auto& game = mainGame();
    game.holdWave();
    game.host().setScreenSize({1080, 1920});
    game.headless().frames(2);
    if (!RoomShopManager::instance) {
        state.SkipWithError("no furniture shop in the main scene");
        return false;
    }
    RoomShopManager::instance->Btn_OpenRoomShop();
    game.headless().frames(30);
    return true;
}

void closeFurniture() {
    if (RoomShopManager::instance) RoomShopManager::instance->Btn_CloseRoomShop();
    mainGame().headless().frames(2);
}

void BM_FurnitureOpenFrame(benchmark::State& state) {
    if (!openFurniture(state)) return;
    for (auto _ : state) mainGame().headless().frames(1);
    closeFurniture();
}
BENCHMARK(BM_FurnitureOpenFrame)->Unit(benchmark::kMicrosecond);

// arg 0: the list rests midway; arg 1: a finger drags it up and down, 24 px a frame.
void BM_FurnitureFrame(benchmark::State& state) {
    if (!openFurniture(state)) return;
    auto& game = mainGame();
    auto& host = game.host();
    bool scrolling = state.range(0) == 1;
    bellacove::engine::Element* list = host.find("Canvas/Panel_RoomShop/Card/List");
    if (!list) {
        state.SkipWithError("the furniture list is missing");
        return;
    }
    host.layout();
    bellacove::engine::Vec2 finger = list->screenRect.center();
    if (!scrolling) {
        // At rest halfway along the stretch the finger sweeps (about 960 px from the start), so
        // both frames show the same share of cut rows at the list's edges.
        bellacove::engine::setScrollOffset(*list, 487);
        game.headless().frames(2);
    }
    if (scrolling) {
        host.pointerDown(finger);
        game.headless().frames(1);
    }
    long long frame = 0;
    size_t commands = 0;
    for (auto _ : state) {
        if (scrolling) {
            // Forty frames one way, forty back: always moving, never past the ends for long.
            float step = (frame++ / 40) % 2 == 0 ? -24.f : 24.f;
            finger.y += step;
            host.pointerMove(finger);
        }
        game.headless().frames(1);
        auto drawn = host.buildDrawList();
        commands = drawn.commands.size();
        benchmark::DoNotOptimize(drawn);
    }
    if (scrolling) {
        host.pointerUp(finger);
        game.headless().frames(1);
    }
    state.counters["commands"] = static_cast<double>(commands);
    closeFurniture();
}
BENCHMARK(BM_FurnitureFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
