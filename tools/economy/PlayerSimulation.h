#pragma once
// One playthrough of every shop by a steady player, on the wall clock.
//
// She opens the game every `sessionEvery` seconds and keeps it open for `sessionLength`;
// when the next wave is due within `patience` she stays for it and serves its guests (which
// keeps a new player through the tutorial's 40-second waves). Waves follow the game's
// countdown: it restarts at every wave, and a period that ran out while the game was closed
// brings one fresh wave at the next opening. She serves every guest she can, in spot order;
// buys the shop's stock and management steps as soon as she can afford them; reloads the
// main scene once everything is bought (the goals and the gauge are only weighed when it
// starts) and moves on.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/EconomyContent.h"
#include "economy/MoneyRules.h"

namespace bellacove::economy {

class PlayerSimulation {
public:
    struct Options {
        int sessionEvery = 20 * 60;       ///< seconds from one opening to the next
        int sessionLength = 3 * 60;       ///< seconds the game stays open
        int patience = 60;                ///< she stays on when the next wave is this close
        bool ads = false;                 ///< watches the rewarded ads the game offers
        std::optional<double> heartRate;  ///< share of ordinary parts that fill a heart;
                                          ///< unset: the style match decides
        int orderSeconds = 16;            ///< one order without its parts: taps, packing, receipt
        int partSeconds = 4;              ///< each requested part
        uint64_t seed = 1;
        long long wallLimit = 60LL * 24 * 3600;  ///< gives up after this long
        std::ostream* trace = nullptr;           ///< one line per event when set
    };

    struct ShopResult {
        int level = 0;
        std::string name;
        int served = 0;  ///< orders paid
        int missed = 0;  ///< guests a wave replaced before they were served
        int hearts = 0;
        long long coins = 0;  ///< coins earned in the shop
        long long cash = 0;   ///< cash earned in the shop
        int ads = 0;          ///< ad waves called
        // Seconds from the shop's start; played counts only the time the game was open.
        std::optional<long long> coinGoalPlayed, coinGoalWall;  ///< shop coins reach the stock
        std::optional<long long> cashGoalPlayed, cashGoalWall;  ///< shop cash reaches the steps
        std::optional<long long> gaugePlayed, gaugeWall;        ///< last stock item or step bought
        std::optional<long long> clearPlayed, clearWall;        ///< upgrade possible (seen full)
    };

    PlayerSimulation(const EconomyContent& content, Options options);

    /// Plays from a new installation to the last shop; one result per shop reached.
    std::vector<ShopResult> run();

private:
    struct Order {
        std::vector<EconomyContent::Part> parts;
        bool freePlay = false;
        const std::vector<std::string>* worn = nullptr;
    };
    struct Plan {
        std::vector<int> buys;     ///< items bought from the request panel first
        std::vector<int> choices;  ///< one item per part
    };

    // Shop set-up and the main scene.
    void enterShop(int level);
    void sceneStart();
    void moveOn();
    // Time: advancing while the game is open runs the countdown.
    void advance(long long seconds);
    std::optional<long long> nextWave() const;
    void wave(bool fromAd);
    // Money.
    void earn(int coins, int cash);
    void noteGoals();
    bool buySomething();
    void buyItem(int item);
    bool gaugeFull() const;
    // Guests.
    std::optional<int> servableSpot() const;
    std::optional<Order> orderOf(int guestId) const;
    int indexOf(const std::string& image) const;
    /// Whether the inventory of `category` shows `item` to her.
    bool offered(const Order& order, int item, const std::string& category) const;
    bool hasOffer(const Order& order, const std::string& category,
                  const std::vector<bool>& owned) const;
    int cheapestStock(const Order& order, const std::string& category,
                      const std::vector<bool>& owned, int coins) const;
    /// How she serves the guest now, buying on the way; unset when she cannot.
    std::optional<Plan> plan(int guestId) const;
    /// The coins the guest needs spent before she can be served; unset when nothing would do.
    std::optional<int> unlockCost(int guestId) const;
    int reserve() const;
    void serve(int spot);
    int adsLeft() const;
    bool adOffered() const;
    void watchAd();
    int waiting() const;
    int raisedOrPlain(int item) const;
    int draw(int bound);
    void log(const std::string& what) const;

    const EconomyContent& content_;
    Options options_;
    std::mt19937_64 random_;
    std::unordered_map<std::string, int> imageIndex_;

    long long wall_ = 0;
    long long played_ = 0;
    int level_ = 0;
    int coins_ = 0, cash_ = 0, shopCoins_ = 0, shopCash_ = 0;
    std::vector<bool> owned_;  ///< per item
    std::set<int> stepsDone_;
    std::set<std::string> raised_;  ///< categories with a price raise
    bool cleared_ = false, ready_ = false, tutorialClear_ = false;
    std::optional<long long> lastWave_;
    std::array<int, MoneyRules::kSpots> spots_{};  ///< guest id per spot, 0 when empty
    int serving_ = -1;
    bool waveWhileServing_ = false;
    int adsToday_ = 0;
    long long adsDay_ = 0;

    // The current shop.
    std::vector<int> stock_;  ///< item indexes
    std::vector<int> shopSteps_;
    std::vector<int> shopGuests_;
    int stockTotal_ = 0, stepsTotal_ = 0;
    long long shopWall_ = 0, shopPlayed_ = 0;
    std::vector<ShopResult> results_;
};

}  // namespace bellacove::economy
