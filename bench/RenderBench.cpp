// The main scene's frame with eight guests waiting, drawn by the headless software renderer
// at the 1080 x 1920 reference size: the draw list the host builds, and the pixels.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "engine/sdl/HeadlessRenderer.h"

namespace {

using bellacove::bench::mainGame;
using bellacove::engine::sdl::HeadlessRenderer;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

HeadlessRenderer& renderer() {
    static HeadlessRenderer r(mainGame().headless().resources(), kWidth, kHeight);
    return r;
}

void prepare(benchmark::State& state) {
    auto& game = mainGame();
    game.holdWave();
    game.host().setScreenSize({kWidth, kHeight});
    game.headless().frames(2);
    if (game.waitingGuests() != 8) state.SkipWithError("eight guests are not waiting");
    // The first frame rasterises every picture at its size; later frames reuse them.
    renderer().render(game.host().buildDrawList());
}

void BM_MainFrameDrawList(benchmark::State& state) {
    prepare(state);
    auto& host = mainGame().host();
    size_t commands = 0;
    for (auto _ : state) {
        auto list = host.buildDrawList();
        commands = list.commands.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_MainFrameDrawList)->Unit(benchmark::kMicrosecond);

void BM_MainFrameRender(benchmark::State& state) {
    prepare(state);
    auto& host = mainGame().host();
    for (auto _ : state) renderer().render(host.buildDrawList());
}
BENCHMARK(BM_MainFrameRender)->Unit(benchmark::kMillisecond);

}  // namespace
