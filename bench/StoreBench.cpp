// The preferences store on 2,000 keys: a committed set (median, 99th percentile, slowest,
// WAL checkpoints included), a get, and the baseline of a store that rewrites one whole file
// per set, as mobile key-value preferences do.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <variant>

#include "BenchSupport.h"
#include "platform/PreferencesStore.h"

namespace {

using bellacove::bench::kRelease;
using bellacove::bench::Latencies;
using bellacove::bench::TempDir;
using bellacove::platform::PreferencesStore;

constexpr int kKeys = 2000;
// Back to back, enough for dozens of WAL checkpoints, so the slowest set counts them. The
// store lets the WAL of a writer that never pauses grow to 64 MB (some 16,000 sets) before
// the main thread has to checkpoint; this stays below that.
constexpr int kSets = kRelease ? 10000 : 300;

std::string keyName(int i) {
    return "saveBench" + std::to_string(i);
}

// A store's worth of the game's kinds of values: counters, flags, prices, moments.
template <class Store>
void fill(Store& store) {
    for (int i = 0; i < kKeys; ++i) {
        switch (i % 3) {
            case 0:
                store.setInt(keyName(i), i);
                break;
            case 1:
                store.setFloat(keyName(i), static_cast<float>(i) * 0.5f);
                break;
            default:
                store.setString(keyName(i), "12/22/2026, 10:00:" + std::to_string(i % 60) + " AM");
                break;
        }
    }
}

// Each set serialises every entry and replaces the file, as a phone's key-value preferences
// commit does. It writes a new file and renames it over the old one, so a killed process
// keeps either file whole: the same promise as the WAL store at synchronous=NORMAL, which
// also syncs no file per set.
class WholeFileStore {
public:
    explicit WholeFileStore(std::filesystem::path file) : file_(std::move(file)) {}

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    /// Sets without a commit each, then one commit: only for filling the store up.
    template <class Fill>
    void bulk(Fill&& fill) {
        bulk_ = true;
        fill(*this);
        bulk_ = false;
        commit();
    }

private:
    using Value = std::variant<int, float, std::string>;

    void set(const std::string& key, Value value) {
        values_[key] = std::move(value);
        if (!bulk_) commit();
    }

    void commit() {
        std::string xml = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
        char number[32];
        for (const auto& [key, value] : values_) {
            if (const int* i = std::get_if<int>(&value)) {
                std::snprintf(number, sizeof number, "%d", *i);
                xml += "    <int name=\"" + key + "\" value=\"" + number + "\" />\n";
            } else if (const float* f = std::get_if<float>(&value)) {
                std::snprintf(number, sizeof number, "%.9g", static_cast<double>(*f));
                xml += "    <float name=\"" + key + "\" value=\"" + number + "\" />\n";
            } else {
                xml += "    <string name=\"" + key + "\">" + std::get<std::string>(value) +
                       "</string>\n";
            }
        }
        xml += "</map>\n";
        const std::string temp = file_.string() + ".new";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, xml.data(), xml.size()) != static_cast<ssize_t>(xml.size()) ||
            ::close(fd) != 0 || std::rename(temp.c_str(), file_.c_str()) != 0)
            throw std::runtime_error("cannot write " + temp);
    }

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool bulk_ = false;
};

void BM_StoreSet(benchmark::State& state) {
    TempDir dir("store");
    {
        PreferencesStore filled(dir.path() / "prefs.db");
        fill(filled);
    }
    // Opened anew, as the game opens its store: the WAL of the filling is in the file.
    PreferencesStore store(dir.path() / "prefs.db");
    std::mt19937 rng(11);
    Latencies sets;
    int value = 0;
    for (auto _ : state) {
        const std::string key = keyName(static_cast<int>(rng() % kKeys));
        sets.time([&] { store.setInt(key, ++value); });
    }
    sets.publish(state);
}
BENCHMARK(BM_StoreSet)->Iterations(kSets)->Unit(benchmark::kMicrosecond);

void BM_StoreSetWholeFileBaseline(benchmark::State& state) {
    TempDir dir("wholefile");
    WholeFileStore store(dir.path() / "prefs.xml");
    store.bulk([](WholeFileStore& s) { fill(s); });
    std::mt19937 rng(11);
    Latencies sets;
    int value = 0;
    for (auto _ : state) {
        const std::string key = keyName(static_cast<int>(rng() % kKeys));
        sets.time([&] { store.setInt(key, ++value); });
    }
    sets.publish(state);
}
BENCHMARK(BM_StoreSetWholeFileBaseline)
    ->Iterations(kRelease ? 2000 : 20)
    ->Unit(benchmark::kMicrosecond);

void BM_StoreGet(benchmark::State& state) {
    TempDir dir("get");
    PreferencesStore store(dir.path() / "prefs.db");
    fill(store);
    std::mt19937 rng(5);
    Latencies gets;
    long long sum = 0;
    for (auto _ : state) {
        const std::string key = keyName(static_cast<int>(rng() % kKeys / 3 * 3));  // an int key
        gets.time([&] { sum += store.getInt(key); });
    }
    benchmark::DoNotOptimize(sum);
    gets.publish(state);
}
BENCHMARK(BM_StoreGet)->Unit(benchmark::kMicrosecond);

}  // namespace
