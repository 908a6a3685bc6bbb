#pragma once
// The host's log. Every layer writes here; the app decides where it goes (stderr for the
// window, a buffer the QA driver reads back).

#include <functional>
#include <string>
#include <string_view>

namespace bellacove::engine {

/// Trace lines (one a fixed tick and the like) are dropped unless trace logging is on.
enum class LogLevel { Trace, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink; an empty sink restores the default (stderr).
void setLogSink(LogSink sink);
void log(LogLevel level, std::string_view message);

void setTraceLogging(bool on);
inline void logTrace(std::string_view m) {
    log(LogLevel::Trace, m);
}
inline void logInfo(std::string_view m) {
    log(LogLevel::Info, m);
}
inline void logWarning(std::string_view m) {
    log(LogLevel::Warning, m);
}
inline void logError(std::string_view m) {
    log(LogLevel::Error, m);
}

std::string_view toString(LogLevel level);

}  // namespace bellacove::engine
