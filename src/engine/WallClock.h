#pragma once
// The wall clock (local date and time as the device tells it), separate from host time so the
// virtual clock of tests can jump as if the game had been closed for a while.

#include <chrono>
#include <cmath>
#include <cstdint>

namespace bellacove::engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    /// Milliseconds since the Unix epoch, UTC.
    virtual int64_t nowMillis() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    int64_t nowMillis() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

/// Moves only when told: with every virtual frame, or in a jump.
class VirtualWallClock final : public WallClock {
public:
    explicit VirtualWallClock(int64_t startMillis) : base_(startMillis) {}
    int64_t nowMillis() const override { return base_ + std::llround(elapsed_ * 1000.0); }
    void advance(double seconds) { elapsed_ += seconds; }
    void set(int64_t millis) {
        base_ = millis;
        elapsed_ = 0;
    }

private:
    int64_t base_;
    double elapsed_ = 0;  ///< seconds since base_, kept apart so 1/60 s frames do not round
};

}  // namespace bellacove::engine
