/*
 * Records timestamps from several threads without a lock and prints them as text. markStart claims
 * a slot in a fixed array, fills it and sets its done flag last; startTimeline reads just the
 * slots so flagged, sorts them by time and numbers their threads.
 */
#include "engine/StartTrace.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace bellacove::engine {
namespace {

struct Moment {
    long long ns = 0;
    std::thread::id thread;
    const char* what = nullptr;
    std::atomic<bool> done{false};  ///< set after the rest is written
};

constexpr size_t kMoments = 256;
std::array<Moment, kMoments> moments;
std::atomic<size_t> used{0};
std::atomic<bool> ended{false};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

void markStart(const char* what) {
    if (ended.load(std::memory_order_relaxed)) return;
    // The counter gives each caller its own slot and keeps rising once the array is full, hence
    // the min in startTimeline.
    size_t at = used.fetch_add(1, std::memory_order_relaxed);
    if (at >= kMoments) return;
    Moment& m = moments[at];
    m.ns = monotonicNs();
    m.thread = std::this_thread::get_id();
    m.what = what;
    // The release pairs with the acquire load in startTimeline: a reader that sees done set also
    // sees the other fields.
    m.done.store(true, std::memory_order_release);
}

void endStartTrace() {
    ended.store(true, std::memory_order_relaxed);
}

std::string startTimeline() {
    size_t n = std::min(used.load(std::memory_order_relaxed), kMoments);
    std::vector<const Moment*> shown;
    for (size_t i = 0; i < n; ++i)
        if (moments[i].done.load(std::memory_order_acquire)) shown.push_back(&moments[i]);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Moment* a, const Moment* b) { return a->ns < b->ns; });
    std::vector<std::thread::id> threads;
    std::string out;
    for (const Moment* m : shown) {
        auto known = std::find(threads.begin(), threads.end(), m->thread);
        // Threads are numbered by first appearance in time order: moments from threads A, B, A
        // print 0, 1, 0.
        size_t thread = static_cast<size_t>(known - threads.begin());
        if (known == threads.end()) threads.push_back(m->thread);
        char line[64];
        std::snprintf(line, sizeof line, "%lld %zu ", m->ns, thread);
        out += line;
        out += m->what;
        out += '\n';
    }
    return out;
}

}  // namespace bellacove::engine
