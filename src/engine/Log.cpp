/*
 * Sends each message to one process-wide sink, or to stderr while no sink is set. A single mutex
 * covers both replacing the sink and calling it, so a sink is not swapped out during a call. The
 * trace switch is atomic because it is read before that lock is taken.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace bellacove::engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool> traceOn{false};

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return "trace";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

void setTraceLogging(bool on) {
    traceOn = on;
}

void log(LogLevel level, std::string_view message) {
    if (level == LogLevel::Trace && !traceOn) return;
    // Worker threads (ad callbacks) may log too, so the sink is called under a lock.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, message);
        return;
    }
    // A string_view need not end in a null byte, so both lengths are passed as the precision,
    // which printf takes as an int.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(toString(level).size()),
                 toString(level).data(), static_cast<int>(message.size()), message.data());
}

}  // namespace bellacove::engine
