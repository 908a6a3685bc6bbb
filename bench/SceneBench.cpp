// The main scene on the shipped content: building it (every component created and started,
// the designed curtain waits left out) and one logic frame with eight guests waiting.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchSupport.h"

namespace {

using bellacove::bench::mainGame;
using bellacove::bench::MainSceneGame;

void BM_MainSceneBuild(benchmark::State& state) {
    MainSceneGame& game = mainGame();
    auto& host = game.host();
    if (!host.hasScene("BenchEmpty")) host.registerScene("BenchEmpty", [](auto&) {});
    for (auto _ : state) {
        state.PauseTiming();
        host.boot("BenchEmpty");  // the old scene ends outside the measurement
        state.ResumeTiming();
        host.boot("Main");
    }
    state.counters["guests"] = game.waitingGuests();
    game.holdWave();
}
BENCHMARK(BM_MainSceneBuild)->Unit(benchmark::kMillisecond);

void BM_MainSceneFrame(benchmark::State& state) {
    MainSceneGame& game = mainGame();
    game.holdWave();
    game.headless().frames(2);
    if (game.waitingGuests() != 8) {
        state.SkipWithError("eight guests are not waiting");
        return;
    }
    long long frames = 0;
    for (auto _ : state) {
        game.headless().frames(1);
        // A wave would empty the spots; one comes every 20 minutes of play.
        if (++frames % 36000 == 0) {
            state.PauseTiming();
            game.holdWave();
            state.ResumeTiming();
        }
    }
    state.counters["guests"] = game.waitingGuests();
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
