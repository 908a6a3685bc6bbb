/*
 * Plays the shops as a chain of discrete events on two clocks, wall time and time with the game
 * open. The main loop in run() takes one action per pass, and nearly every action spends its
 * seconds through advance(), which fires the guest waves falling due on the way. Waves fill the
 * spots, orders turn spots into coins and cash, and purchases turn those into stock and management
 * steps until the gauge is full. Wallet balances pay for things, while separate shop balances
 * measure the goals. A shop must be entered before time, money or waves are touched, because they
 * write to the last entry of the results.
 */
#include "economy/PlayerSimulation.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <tuple>

namespace bellacove::economy {

namespace {

// How long the player's own steps take, in seconds. Orders are timed by Options.
constexpr int kFirstLaunch = 15;  // title, intro and the interior refresh of a new install
constexpr int kLaunch = 3;        // title routing on to the main scene
constexpr int kBuy = 2;           // open an item or step, confirm
constexpr int kBuyAll = 3;
constexpr int kSceneRoundTrip = 8;  // dress-up and back, or (first shop) close and reopen
constexpr int kUpgradeTaps = 3;     // upgrade panel, button, confirmation
constexpr int kConstruction = 13;   // the interior refresh before the new shop opens
constexpr int kAdWatch = 30;
constexpr int kDaySeconds = 24 * 3600;

}  // namespace

// The content is held by reference and must outlive the simulation. The generator is seeded here
// and not in run(), so repeating a playthrough takes a new object with the same seed.
PlayerSimulation::PlayerSimulation(const EconomyContent& content, Options options)
    : content_(content), options_(options), random_(options.seed) {
    // emplace keeps the first entry, so an image listed twice resolves to its earliest item.
    for (std::size_t i = 0; i < content_.items.size(); ++i) {
        imageIndex_.emplace(content_.items[i].image, static_cast<int>(i));
    }
}

// Returns a value from 0 to bound - 1. `bound` must be at least 1, as it is used as a divisor.
int PlayerSimulation::draw(int bound) {
    // Unbiased and independent of the standard library's distributions, so a seed gives the
    // same playthrough everywhere.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % static_cast<uint64_t>(bound);
    // For a bound of 10 the top of the range leaves a remainder of 5, so the limit ends in ...610
    // and anything from there up is drawn again. What is left splits evenly over the remainders 0
    // to 9.
    uint64_t value = random_();
    while (value >= limit) value = random_();
    return static_cast<int>(value % static_cast<uint64_t>(bound));
}

// Prints the clock and wallet as they are at the call, so callers log after time and money have
// moved. Hours run on past a day: 90061 seconds shows as 25:01:01.
void PlayerSimulation::log(const std::string& what) const {
    if (!options_.trace) return;
    char clock[48];
    std::snprintf(clock, sizeof clock, "%3lld:%02lld:%02lld L%d ", wall_ / 3600, wall_ / 60 % 60,
                  wall_ % 60, level_);
    *options_.trace << clock << what << " (coins " << coins_ << ", cash " << cash_ << ")\n";
}

std::vector<PlayerSimulation::ShopResult> PlayerSimulation::run() {
    results_.clear();
    wall_ = played_ = 0;
    coins_ = shopCoins_ = MoneyRules::kStartCoins;
    cash_ = shopCash_ = 0;
    owned_.assign(content_.items.size(), false);
    for (std::size_t i = 0; i < content_.items.size(); ++i)
        owned_[i] = content_.items[i].startsOwned;
    stepsDone_.clear();
    adsToday_ = 0;
    adsDay_ = 0;
    // enterShop() indexes the shop list, so an empty one has to leave before it.
    if (content_.shops.empty()) return {};

    // Entering the shop leaves the countdown unset, so the launch seconds pass without a wave;
    // sceneStart() then brings the first one, 15 seconds in.
    enterShop(0);
    advance(kFirstLaunch);
    sceneStart();

    // At least 1, because the opening times are found by dividing by it.
    const long long every = std::max(1, options_.sessionEvery);
    long long sessionEnd = options_.sessionLength;
    // One action per pass, then everything is judged afresh. The order of the tests is the
    // player's priority: buy, reload, move on, close, serve, watch an ad, and wait when nothing
    // else applies.
    while (wall_ < options_.wallLimit) {
        // Still playing when the next opening comes round: that session counts from there.
        sessionEnd = std::max(sessionEnd, wall_ / every * every + options_.sessionLength);

        if (buySomething()) continue;
        if (gaugeFull() && !ready_) {
            // The gauge is weighed when the main scene starts.
            advance(kSceneRoundTrip);
            sceneStart();
            continue;
        }
        if (ready_) {
            // The last shop has no moveOn() to record its clear time, so it is written here.
            if (level_ + 1 >= static_cast<int>(content_.shops.size())) {
                results_.back().clearWall = wall_ - shopWall_;
                results_.back().clearPlayed = played_ - shopPlayed_;
                break;
            }
            moveOn();
            continue;
        }

        // With a session end of 1380, a patience of 60 and a wave due at 1430, she stays on at
        // 1380 since only 50 seconds remain; a wave due at 1450 would not hold her.
        const bool timeUp = wall_ >= sessionEnd;
        const std::optional<long long> next = nextWave();
        const bool waveSoon = next && *next - wall_ <= options_.patience;
        // Guests who came while she stayed on are served before she goes.
        const bool stayedFor = lastWave_ && *lastWave_ >= sessionEnd && servableSpot();
        if (timeUp && !waveSoon && !stayedFor) {
            // Closed until the next opening; the countdown's moment stays stored meanwhile.
            log("closes the game, " + std::to_string(waiting()) + " waiting");
            // Jumps straight to the next multiple of `every`, from 1390 to 2400 with the default
            // 1200. Bypassing advance() keeps waves from firing and played time from growing while
            // the game is closed.
            wall_ = (wall_ / every + 1) * every;
            sessionEnd = wall_ + options_.sessionLength;
            log("opens the game");
            // Added by hand, not through advance(), so that an overdue wave waits for sceneStart()
            // and its countdown begins after the launch.
            wall_ += kLaunch;
            played_ += kLaunch;
            sceneStart();
            continue;
        }
        if (const std::optional<int> spot = servableSpot()) {
            serve(*spot);
            continue;
        }
        if (!timeUp && adOffered()) {
            watchAd();
            continue;
        }

        // Waits for the nearest event that could open a new action: the session's end, the next
        // wave, or the ad offer opening. Past the session's end that bound no longer counts.
        long long until = timeUp ? LLONG_MAX : sessionEnd;
        if (next) until = std::min(until, *next);
        if (options_.ads && lastWave_ && level_ > 0 && waiting() == 0 && adsLeft() > 0) {
            // Finds the first second at which the offer is open. With the 1200-second period that
            // is 90 to 1139 seconds after the last wave.
            for (long long at = wall_ + 1; at < until; ++at) {
                if (MoneyRules::adOfferOpen(level_, at - *lastWave_)) {
                    until = at;
                    break;
                }
            }
        }
        if (until == LLONG_MAX) break;  // nothing will ever come: the tables leave her stuck
        advance(until - wall_);
    }
    return results_;
}

// Makes `level` the current shop and rebuilds what depends on it. Owned items and finished steps
// carry over. The shop balances must be set before the call, since the goals are weighed at its
// end against the new totals.
void PlayerSimulation::enterShop(int level) {
    level_ = level;
    const EconomyContent::Shop& shop = content_.shops[static_cast<std::size_t>(level)];
    stock_.clear();
    stockTotal_ = 0;
    for (std::size_t i = 0; i < content_.items.size(); ++i) {
        if (content_.items[i].shop != shop.id) continue;
        stock_.push_back(static_cast<int>(i));
        stockTotal_ += content_.items[i].price;
    }
    shopSteps_.clear();
    stepsTotal_ = 0;
    for (std::size_t i = 0; i < content_.steps.size(); ++i) {
        if (content_.steps[i].shop != shop.id) continue;
        shopSteps_.push_back(static_cast<int>(i));
        stepsTotal_ += content_.steps[i].price;
    }
    shopGuests_.clear();
    for (const auto& guest : content_.guests) {
        if (guest.shop == shop.id) shopGuests_.push_back(guest.id);
    }
    cleared_ = ready_ = tutorialClear_ = false;
    raised_.clear();
    lastWave_.reset();
    spots_.fill(0);
    ShopResult result;
    result.level = level;
    result.name = shop.name;
    results_.push_back(result);
    shopWall_ = wall_;
    shopPlayed_ = played_;
    // Needs the totals, the new result and the start times set above. A shop without steps has a
    // total of 0 and so meets its cash goal at second 0.
    noteGoals();
}

// Both flags latch: once set they hold until the next shop is entered, even if a balance falls
// afterwards.
void PlayerSimulation::sceneStart() {
    if (!cleared_ && shopCoins_ >= stockTotal_ && shopCash_ >= stepsTotal_) cleared_ = true;
    if (gaugeFull()) ready_ = true;
    // Meeting the tutorial shop's goals ends its waves.
    if (cleared_ && level_ == 0) tutorialClear_ = true;
    if (!lastWave_) wave(false);
    advance(0);  // a period that ran out while closed brings its wave at the first tick
}

void PlayerSimulation::moveOn() {
    // The taps come first, so they count towards the clear time, and a wave arriving during them
    // is included in the guests left behind.
    advance(kUpgradeTaps);
    ShopResult& done = results_.back();
    done.clearWall = wall_ - shopWall_;
    done.clearPlayed = played_ - shopPlayed_;
    done.missed += waiting();
    // The timer stops before the old shop's keys are cleared; coins restart, cash stays.
    lastWave_.reset();
    coins_ = shopCoins_ = MoneyRules::kMoveOnCoins;
    // Unspent cash counts towards the new shop's cash goal, whereas coins start again from a fixed
    // sum. Both are set before enterShop(), which weighs the goals.
    shopCash_ = cash_;
    enterShop(level_ + 1);
    log("moves on");
    // The countdown is still unset here, so no wave arrives during the refresh, yet its 13 seconds
    // belong to the new shop's time.
    advance(kConstruction);
    sceneStart();
}

// Stops at each due wave instead of jumping to the target. In a later shop with the last wave at
// 100, the next is due at 1299; advancing 10 seconds from 1295 moves to 1299, runs the wave, then
// goes on to 1305.
void PlayerSimulation::advance(long long seconds) {
    const long long target = wall_ + seconds;
    for (std::optional<long long> at = nextWave(); at && *at <= target; at = nextWave()) {
        // An overdue wave fires at the present moment, so the clock does not run backwards. The
        // wave restarts the countdown from now, which is why a long absence brings one wave and
        // not a backlog.
        if (*at > wall_) {
            played_ += *at - wall_;
            wall_ = *at;
        }
        wave(false);
    }
    played_ += target - wall_;
    wall_ = target;
}

// Unset means the countdown is stopped. Otherwise a wave follows the last one by 39 seconds in the
// first shop and by 1199 in later ones.
std::optional<long long> PlayerSimulation::nextWave() const {
    if (tutorialClear_ || !lastWave_) return std::nullopt;
    return *lastWave_ + MoneyRules::resetAfter(level_);
}

// Replaces the guests in all spots and restarts the countdown, whether the countdown or an ad
// called it. The draws are made in a fixed order, fills first and guests after, so reordering them
// changes the playthrough of a given seed.
void PlayerSimulation::wave(bool fromAd) {
    ShopResult& result = results_.back();
    for (int i = 0; i < MoneyRules::kSpots; ++i) {
        // The guest being served is not missed; the flag lets serve() settle her spot when the
        // order closes.
        if (i == serving_) {
            waveWhileServing_ = true;
        } else if (spots_[static_cast<std::size_t>(i)] != 0) {
            ++result.missed;
        }
    }
    std::array<bool, MoneyRules::kSpots> filled{};
    int count = 0;
    // In the first shop the rate is 0, so no spot passes and the fallback below picks exactly one.
    // Elsewhere draws of 0 to 8 out of 0 to 9 pass, nine in ten. An ad wave fills its spots
    // without drawing.
    for (int i = 0; i < MoneyRules::kSpots; ++i) {
        const bool fill =
            fromAd ? i < MoneyRules::kAdsGuests : draw(10) < MoneyRules::spotRate(level_);
        filled[static_cast<std::size_t>(i)] = fill;
        count += fill ? 1 : 0;
    }
    if (count == 0) filled[static_cast<std::size_t>(draw(MoneyRules::kSpots))] = true;
    for (int i = 0; i < MoneyRules::kSpots; ++i) {
        int& spot = spots_[static_cast<std::size_t>(i)];
        spot = 0;
        if (filled[static_cast<std::size_t>(i)] && !shopGuests_.empty()) {
            // Guests are drawn with replacement, so one guest can stand in several spots.
            spot =
                shopGuests_[static_cast<std::size_t>(draw(static_cast<int>(shopGuests_.size())))];
        }
    }
    lastWave_ = wall_;
    std::string who;
    for (int guest : spots_) {
        if (guest != 0) who += " " + std::to_string(guest);
    }
    log(std::string(fromAd ? "ad wave:" : "wave:") + who);
}

// Adds the pay to the wallet, the shop balance and the shop's result alike. Callers advance the
// clock first, because a goal reached here is stamped with the current time.
void PlayerSimulation::earn(int coins, int cash) {
    coins_ += coins;
    shopCoins_ += coins;
    cash_ += cash;
    shopCash_ += cash;
    results_.back().coins += coins;
    results_.back().cash += cash;
    noteGoals();
}

void PlayerSimulation::noteGoals() {
    ShopResult& result = results_.back();
    // The unset optional is the guard: the first time the goal is reached is kept, and later dips
    // or gains do not rewrite it.
    if (!result.coinGoalWall && shopCoins_ >= stockTotal_) {
        result.coinGoalWall = wall_ - shopWall_;
        result.coinGoalPlayed = played_ - shopPlayed_;
    }
    if (!result.cashGoalWall && shopCash_ >= stepsTotal_) {
        result.cashGoalWall = wall_ - shopWall_;
        result.cashGoalPlayed = played_ - shopPlayed_;
    }
}

// Empty lists count as complete, so a shop without stock or steps is full from the start.
bool PlayerSimulation::gaugeFull() const {
    for (int item : stock_) {
        if (!owned_[static_cast<std::size_t>(item)]) return false;
    }
    for (int step : shopSteps_) {
        if (!stepsDone_.count(content_.steps[static_cast<std::size_t>(step)].id)) return false;
    }
    return true;
}

// Takes from the wallet and leaves the shop balance alone, so single purchases do not set back the
// coin goal.
void PlayerSimulation::buyItem(int item) {
    owned_[static_cast<std::size_t>(item)] = true;
    coins_ -= content_.items[static_cast<std::size_t>(item)].price;
}

// Makes at most one purchase, or one buy-all, and reports whether it did; run() calls again until
// nothing more is bought.
bool PlayerSimulation::buySomething() {
    const bool wasFull = gaugeFull();
    std::vector<int> left;
    int total = 0;
    for (int item : stock_) {
        if (owned_[static_cast<std::size_t>(item)]) continue;
        left.push_back(item);
        total += content_.items[static_cast<std::size_t>(item)].price;
    }
    bool bought = false;
    // With a stock worth 1000 and 400 still to buy, a shop balance of 1500 would fall to 1100 and
    // passes, while 1300 would fall to 900 and fails. Once the goals have been seen met, the
    // balance no longer matters.
    if (!left.empty() && coins_ >= total && (cleared_ || shopCoins_ - total >= stockTotal_)) {
        // Buy-all takes its total from the goal's balance too; she uses it only where that
        // cannot cost her the coin goal.
        for (int item : left) owned_[static_cast<std::size_t>(item)] = true;
        coins_ -= total;
        shopCoins_ -= total;
        advance(kBuyAll);
        log("buys all " + std::to_string(left.size()) + " items left for " + std::to_string(total));
        bought = true;
    } else if (!left.empty()) {
        // One at a time, what waiting guests wish for first, then what the shop's guests ask
        // for most, then the cheapest.
        auto key = [this](int item) {
            const std::string& image = content_.items[static_cast<std::size_t>(item)].image;
            int wishedNow = 0;
            int asked = 0;
            for (const auto& request : content_.requests) {
                // Rows of shops with a higher id are not in play yet; orderOf() applies the same
                // cut.
                if (request.shop > content_.shops[static_cast<std::size_t>(level_)].id) continue;
                int inRequest = 0;
                for (const auto& part : request.parts) inRequest += part.wish == image ? 1 : 0;
                if (inRequest == 0) continue;
                if (std::find(shopGuests_.begin(), shopGuests_.end(), request.guestId) !=
                    shopGuests_.end()) {
                    asked += inRequest;
                }
                // A guest standing in two spots counts twice, which lifts her wishes further.
                for (int guest : spots_) wishedNow += guest == request.guestId ? inRequest : 0;
            }
            // Tuples compare from left to right, so demand now outweighs general demand. The price
            // is negated to make the cheaper item the larger key.
            return std::make_tuple(wishedNow, asked,
                                   -content_.items[static_cast<std::size_t>(item)].price);
        };
        int best = -1;
        // With 500 coins and a reserve of 200, items up to 300 are considered. A negative spare
        // rules out anything with a price.
        const int spare = coins_ - reserve();
        for (int item : left) {
            if (content_.items[static_cast<std::size_t>(item)].price > spare) continue;
            // The strict comparison leaves ties with the item earlier in the stock.
            if (best < 0 || key(item) > key(best)) best = item;
        }
        if (best >= 0) {
            buyItem(best);
            advance(kBuy);
            log("buys " + content_.items[static_cast<std::size_t>(best)].image);
            bought = true;
        }
    }
    // Steps are paid in cash, so the coin reserve does not apply to them. They get their turn in a
    // pass that bought no item.
    if (!bought) {
        int cheapest = -1;
        for (int step : shopSteps_) {
            const EconomyContent::Step& s = content_.steps[static_cast<std::size_t>(step)];
            if (stepsDone_.count(s.id) || s.price > cash_) continue;
            if (cheapest < 0 ||
                s.price < content_.steps[static_cast<std::size_t>(cheapest)].price) {
                cheapest = step;
            }
        }
        if (cheapest >= 0) {
            const EconomyContent::Step& s = content_.steps[static_cast<std::size_t>(cheapest)];
            stepsDone_.insert(s.id);
            // A set, so a second step for the same category finishes the step without raising the
            // pay again.
            raised_.insert(s.category);
            cash_ -= s.price;
            advance(kBuy);
            log("management step " + std::to_string(s.id) + " for " + std::to_string(s.price));
            bought = true;
        }
    }
    if (bought && !wasFull && gaugeFull()) {
        ShopResult& result = results_.back();
        result.gaugeWall = wall_ - shopWall_;
        result.gaugePlayed = played_ - shopPlayed_;
    }
    return bought;
}

int PlayerSimulation::reserve() const {
    // What the waiting guests still need bought before she can dress them: spending on other
    // stock first could leave her unable to serve anyone.
    int most = 0;
    // Takes the dearest single guest, not the sum: needs of 120 and 200 reserve 200. Guests whom
    // no purchase could unlock are left out.
    for (int guest : spots_) {
        if (guest == 0) continue;
        if (const std::optional<int> cost = unlockCost(guest)) most = std::max(most, *cost);
    }
    return most;
}

int PlayerSimulation::waiting() const {
    int count = 0;
    for (int guest : spots_) count += guest != 0 ? 1 : 0;
    return count;
}

// Used for what guests pay and for ranking choices; buying goes by the plain price. Truncation
// swallows small raises: 250 becomes 252, but 99 stays 99.
int PlayerSimulation::raisedOrPlain(int item) const {
    const EconomyContent::Item& it = content_.items[static_cast<std::size_t>(item)];
    return raised_.count(it.category) ? MoneyRules::raisedPrice(it.price) : it.price;
}

// The result's `worn` points into the content, not at a copy. Unset covers a guest without rows,
// without parts or without a record, so a returned order has a non-null `worn` for offered() to
// read.
std::optional<PlayerSimulation::Order> PlayerSimulation::orderOf(int guestId) const {
    const int shopId = content_.shops[static_cast<std::size_t>(level_)].id;
    // Rows with her id are joined; the last one decides whether she plays free.
    Order order;
    bool found = false;
    for (const auto& request : content_.requests) {
        if (request.guestId != guestId || request.shop > shopId) continue;
        order.parts.insert(order.parts.end(), request.parts.begin(), request.parts.end());
        order.freePlay = request.freePlay;
        found = true;
    }
    for (const auto& guest : content_.guests) {
        if (guest.id == guestId) {
            order.worn = &guest.worn;
            break;
        }
    }
    if (!found || order.parts.empty() || !order.worn) return std::nullopt;
    return order;
}

int PlayerSimulation::indexOf(const std::string& image) const {
    const auto it = imageIndex_.find(image);
    return it == imageIndex_.end() ? -1 : it->second;
}

bool PlayerSimulation::offered(const Order& order, int item, const std::string& category) const {
    const EconomyContent::Item& it = content_.items[static_cast<std::size_t>(item)];
    return it.category == category &&
           std::find(order.worn->begin(), order.worn->end(), it.image) == order.worn->end();
}

// Works on the ownership and coins passed in, so plan() can ask about purchases it has merely
// pencilled in and unlockCost() can ignore money with INT_MAX. Returns -1 when nothing fits.
int PlayerSimulation::cheapestStock(const Order& order, const std::string& category,
                                    const std::vector<bool>& owned, int coins) const {
    int best = -1;
    for (int item : stock_) {
        const EconomyContent::Item& it = content_.items[static_cast<std::size_t>(item)];
        if (owned[static_cast<std::size_t>(item)] || it.price > coins ||
            !offered(order, item, category)) {
            continue;
        }
        if (best < 0 || it.price < content_.items[static_cast<std::size_t>(best)].price) {
            best = item;
        }
    }
    return best;
}

// Looks through the whole item list and not just this shop's stock, so clothes owned from earlier
// shops still serve.
bool PlayerSimulation::hasOffer(const Order& order, const std::string& category,
                                const std::vector<bool>& owned) const {
    for (std::size_t i = 0; i < content_.items.size(); ++i) {
        if (owned[i] && offered(order, static_cast<int>(i), category)) return true;
    }
    return false;
}

// A dry run on copies of ownership and coins, which lets servableSpot() try guests without
// spending. `choices` follows the order of the parts.
std::optional<PlayerSimulation::Plan> PlayerSimulation::plan(int guestId) const {
    const std::optional<Order> order = orderOf(guestId);
    if (!order) return std::nullopt;
    const int shopId = content_.shops[static_cast<std::size_t>(level_)].id;

    Plan result;
    std::vector<bool> owned = owned_;
    int coins = coins_;
    auto buy = [&](int item) {
        owned[static_cast<std::size_t>(item)] = true;
        coins -= content_.items[static_cast<std::size_t>(item)].price;
        result.buys.push_back(item);
    };
    auto buyableWish = [&](const EconomyContent::Part& part) {
        // -1 stands for no wish, either because she plays free or because the image is unknown.
        const int wish = order->freePlay ? -1 : indexOf(part.wish);
        if (wish < 0 || owned[static_cast<std::size_t>(wish)]) return -1;
        const EconomyContent::Item& item = content_.items[static_cast<std::size_t>(wish)];
        return item.shop == shopId && item.price <= coins ? wish : -1;
    };
    // A part with nothing to offer needs a piece of the stock first: the wished-for one
    // when she can pay for it, else the cheapest that fits.
    for (const auto& part : order->parts) {
        // Checks the pencilled ownership, so a piece bought for one part can also cover a later
        // part of the same category.
        if (hasOffer(*order, part.category, owned)) continue;
        int pick = buyableWish(part);
        if (pick < 0) pick = cheapestStock(*order, part.category, owned, coins);
        if (pick < 0) return std::nullopt;
        buy(pick);
    }
    // Then the request panel's buy buttons, for the hearts.
    for (const auto& part : order->parts) {
        // Coins shrink with each purchase, so when money is short the wishes of earlier parts win.
        if (const int wish = buyableWish(part); wish >= 0) buy(wish);
    }
    for (const auto& part : order->parts) {
        const int wish = order->freePlay ? -1 : indexOf(part.wish);
        const std::string style =
            wish >= 0 ? content_.items[static_cast<std::size_t>(wish)].style : std::string();
        // The wished-for item; else one of her style; else the dearest.
        auto rank = [&](int candidate) {
            const EconomyContent::Item& c = content_.items[static_cast<std::size_t>(candidate)];
            return std::make_tuple(candidate == wish, !style.empty() && c.style == style,
                                   raisedOrPlain(candidate));
        };
        int choice = -1;
        for (std::size_t i = 0; i < content_.items.size(); ++i) {
            const int index = static_cast<int>(i);
            if (!owned[i] || !offered(*order, index, part.category)) continue;
            // Ties keep the item that comes first in the table.
            if (choice < 0 || rank(index) > rank(choice)) choice = index;
        }
        result.choices.push_back(choice);
    }
    return result;
}

// Prices every uncovered part on its own against real ownership: a missing hat at 80 and shoes at
// 120 give 200. Her coins are ignored, since the sum is what reserve() saves for.
std::optional<int> PlayerSimulation::unlockCost(int guestId) const {
    const std::optional<Order> order = orderOf(guestId);
    if (!order) return std::nullopt;
    int cost = 0;
    for (const auto& part : order->parts) {
        if (hasOffer(*order, part.category, owned_)) continue;
        const int cheapest = cheapestStock(*order, part.category, owned_, INT_MAX);
        if (cheapest < 0) return std::nullopt;
        cost += content_.items[static_cast<std::size_t>(cheapest)].price;
    }
    return cost;
}

// The lowest spot whose guest has a complete plan goes first.
std::optional<int> PlayerSimulation::servableSpot() const {
    for (int i = 0; i < MoneyRules::kSpots; ++i) {
        const int guest = spots_[static_cast<std::size_t>(i)];
        if (guest != 0 && plan(guest)) return i;
    }
    return std::nullopt;
}

void PlayerSimulation::serve(int spot) {
    const int guestId = spots_[static_cast<std::size_t>(spot)];
    // Dereferenced unchecked: `spot` must come from servableSpot() with no change of state in
    // between.
    const Plan order = *plan(guestId);
    for (int item : order.buys) {
        buyItem(item);
        advance(kBuy);
        log("buys " + content_.items[static_cast<std::size_t>(item)].image + " for guest " +
            std::to_string(guestId));
    }

    // Built from the same rows as the plan, so choices[k] belongs to parts[k].
    const Order request = *orderOf(guestId);
    const std::vector<EconomyContent::Part>& parts = request.parts;
    const bool freePlay = request.freePlay;
    int total = 0;
    int hearts = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const int choice = order.choices[k];
        total += raisedOrPlain(choice);
        bool match = freePlay;
        if (!freePlay && options_.heartRate) {
            // A rate of 0.25 accepts draws from 0 to 249999 out of a million. Setting a rate uses
            // up random numbers, so it also shifts the waves that follow.
            match = static_cast<double>(draw(1000000)) < *options_.heartRate * 1000000.0;
        } else if (!freePlay) {
            const int wish = indexOf(parts[k].wish);
            match = wish >= 0 && content_.items[static_cast<std::size_t>(wish)].style ==
                                     content_.items[static_cast<std::size_t>(choice)].style;
        }
        hearts += match ? 1 : 0;
    }

    // Marked before the clock moves, so a wave during the order spares this spot from the missed
    // count.
    serving_ = spot;
    waveWhileServing_ = false;
    advance(options_.orderSeconds + options_.partSeconds * static_cast<long long>(parts.size()));
    // Clothes worth 1000 with two hearts bring 400 + 60 = 460 coins. The pay lands after the
    // order's time has passed, so goals are stamped with its end.
    earn(MoneyRules::clothesShare(total) + MoneyRules::kTipPerHeart * hearts,
         content_.shops[static_cast<std::size_t>(level_)].guestCash);
    std::string dressed;
    for (int choice : order.choices)
        dressed += " " + content_.items[static_cast<std::size_t>(choice)].image;
    log("serves " + std::to_string(guestId) + ":" + dressed + ", " + std::to_string(hearts) +
        " hearts");
    ShopResult& result = results_.back();
    ++result.served;
    result.hearts += hearts;
    // Closing the order clears her spot, also when a wave has put someone new there.
    int& at = spots_[static_cast<std::size_t>(spot)];
    // The newcomer in this spot leaves unserved, and is counted here because the wave ran before
    // she stood there.
    if (waveWhileServing_ && at != 0) ++result.missed;
    at = 0;
    serving_ = -1;
}

// Reads a stale day as zero ads watched without resetting the stored count; watchAd() does that.
int PlayerSimulation::adsLeft() const {
    // The count starts again on a new day.
    return MoneyRules::kAdsPerDay - (wall_ / kDaySeconds == adsDay_ ? adsToday_ : 0);
}

// The offer needs an empty shop and a running countdown, and does not exist in the first shop.
bool PlayerSimulation::adOffered() const {
    if (!options_.ads || level_ == 0 || !lastWave_ || tutorialClear_ || waiting() != 0)
        return false;
    return adsLeft() > 0 && MoneyRules::adOfferOpen(level_, wall_ - *lastWave_);
}

void PlayerSimulation::watchAd() {
    // The day is settled before the ad runs, so one that crosses midnight counts for the day it
    // began.
    if (wall_ / kDaySeconds != adsDay_) {
        adsDay_ = wall_ / kDaySeconds;
        adsToday_ = 0;
    }
    // The offer closes with over a minute left, so these 30 seconds cannot run into the ordinary
    // wave: 1139 + 30 stays below 1199.
    advance(kAdWatch);
    ++adsToday_;
    ++results_.back().ads;
    wave(true);
    advance(1);
}

}  // namespace bellacove::economy
