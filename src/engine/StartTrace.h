#pragma once
// Moments of a cold start (the window opened, the first frame's pictures made...), each
// stamped with the monotonic clock where it happens, on whichever thread. The cold-start
// probe prints them, so a slow start says where its time went.

#include <string>

namespace bellacove::engine {

/// Stamps a moment; what, a literal, is kept by pointer. Cheap and safe on any thread; past
/// the first few hundred moments, later ones are dropped.
void markStart(const char* what);

/// Stops stamping: the start is over (the first frame shown).
void endStartTrace();

/// One line a moment, in the order they happened: the monotonic clock in nanoseconds, the
/// thread (0 the first that stamped) and what.
std::string startTimeline();

}  // namespace bellacove::engine
