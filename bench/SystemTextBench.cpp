// SystemTextManager::DataText on the shipped message table: it reads the whole table on every
// call, so its cost is the reader's and the loader's.

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "game/Scripts/Global/DataTable.h"
#include "game/Scripts/Global/SystemTextManager.h"

namespace {

using bellacove::bench::Latencies;
using bellacove::bench::mainGame;
using bellacove::game::SystemTextManager;

void BM_SystemTextDataText(benchmark::State& state) {
    mainGame();
    // The settings panel's privacy label; the id does not change the cost, since every call
    // visits every row of the table.
    const int id = static_cast<int>(state.range(0));
    SystemTextManager::DataText(id);
    if (SystemTextManager::stringSystemMessage.empty()) {
        state.SkipWithError("no such message");
        return;
    }
    Latencies calls;
    for (auto _ : state) {
        calls.time([&] { SystemTextManager::DataText(id); });
        benchmark::DoNotOptimize(SystemTextManager::stringSystemMessage);
    }
    calls.publish(state);
}
BENCHMARK(BM_SystemTextDataText)->Arg(505)->Unit(benchmark::kMicrosecond);

}  // namespace
