#include "economy/MoneyRules.h"

namespace bellacove::economy {

namespace {

// The fixed tick the countdown runs on; the remaining time at a tick carries its length.
constexpr double kTickSeconds = 0.02;

}  // namespace

int MoneyRules::clothesShare(int total) {
    return static_cast<int>(static_cast<float>(total) * 0.4f);
}

int MoneyRules::raisedPrice(int price) {
    return static_cast<int>(static_cast<float>(price) * 1.01f);
}

bool MoneyRules::adOfferOpen(int level, long long elapsed) {
    const int period = guestPeriod(level);
    const double remaining = static_cast<double>(period - elapsed) - kTickSeconds;
    return kAdsBlockSeconds < remaining && remaining < period - 90;
}

}  // namespace bellacove::economy
