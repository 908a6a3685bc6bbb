#pragma once
// The game's money arithmetic, computed as the game computes it (single precision, truncated
// toward zero), so the simulated balances match a real store to the coin.

namespace bellacove::economy {

class MoneyRules {
public:
    static constexpr int kStartCoins = 1200;     ///< a new player's wallet and shop balance
    static constexpr int kMoveOnCoins = 170;     ///< both, again, in every later shop
    static constexpr int kTipPerHeart = 30;      ///< coins per filled heart
    static constexpr int kAdsPerDay = 10;        ///< rewarded ads a day
    static constexpr int kSpots = 8;             ///< guest spots in the shop
    static constexpr int kAdsGuests = 8;         ///< spots an ad wave fills
    static constexpr int kAdsBlockSeconds = 60;  ///< the ad offer ends this long before a wave

    /// What a guest pays for clothes worth `total`: 40 %, truncated.
    static int clothesShare(int total);
    /// An item's pay while its category is raised by management: 1 % more, truncated.
    static int raisedPrice(int price);

    /// Length of one guest period: 40 s in the tutorial shop, 20 minutes elsewhere.
    static int guestPeriod(int level) { return level == 0 ? 40 : 1200; }
    /// Chance out of ten that an ordinary wave fills a spot (0: exactly one guest).
    static int spotRate(int level) { return level == 0 ? 0 : 9; }
    /// The countdown resets once fewer than one second remains: the whole seconds since the
    /// stored moment reach the period less one.
    static int resetAfter(int level) { return guestPeriod(level) - 1; }
    /// Whether the ad offer may show `elapsed` whole seconds after a wave: it is open while
    /// the remaining time is strictly between one minute and the period less 90 seconds.
    static bool adOfferOpen(int level, long long elapsed);
};

}  // namespace bellacove::economy
