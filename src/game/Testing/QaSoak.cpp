#include "game/Testing/QaSoak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/RichText.h"
#include "engine/WallClock.h"
#include "game/HeadlessGame.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Testing/IsoDateTime.h"
#include "game/Testing/QaFinder.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::qa {
namespace {

using engine::Element;

constexpr double kFps = 60;
constexpr size_t kTrail = 12;
constexpr double kTrapSeconds = 120;
constexpr int kTopUpCoins = 200000;
constexpr int kTopUpCash = 2000;

/// Ends the soak at the first fault; caught in run().
struct SoakFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const char* kindName(saved::Kind kind) {
    switch (kind) {
        case saved::Kind::Int:
            return "an integer";
        case saved::Kind::Float:
            return "a float";
        case saved::Kind::Text:
            return "a text";
    }
    return "a value";
}

std::string clipped(const std::string& s, size_t max = 80) {
    return s.size() <= max ? s : s.substr(0, max) + "...";
}

std::string hms(double seconds) {
    long long s = std::llround(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

const std::vector<QaSoak::TextException>& QaSoak::textExceptions() {
    static const std::vector<TextException> kExceptions = {
        // The bag prints the name the player gave her shop, and nothing before she gives one;
        // the default name stands on the plate beside it until then.
        {"Text_BagName", "the bag carries the typed shop name, empty until one is typed"},
    };
    return kExceptions;
}

bool QaSoak::readable(const std::string& richText) {
    const std::string plain = engine::plainText(richText);
    static constexpr std::string_view kDecorations[] = {"\u25CF", "\u2605", "\u2060"};
    for (size_t i = 0; i < plain.size();) {
        unsigned char c = static_cast<unsigned char>(plain[i]);
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            ++i;
            continue;
        }
        std::string_view rest(plain.data() + i, plain.size() - i);
        bool decoration = false;
        for (std::string_view d : kDecorations)
            if (rest.starts_with(d)) {
                i += d.size();
                decoration = true;
                break;
            }
        if (!decoration) return true;
    }
    return false;
}

std::vector<std::string> QaSoak::walletFaults(const platform::PreferencesStore& store) {
    std::vector<std::string> out;
    for (const auto& key : {saved::myCoin, saved::myCash}) {
        int v = key.get(store);
        if (v < 0) out.push_back(std::string(key.name()) + " is " + std::to_string(v));
    }
    return out;
}

std::vector<std::string> QaSoak::keyFaults(const platform::PreferencesStore& store) {
    std::vector<std::string> out;
    for (const auto& e : store.entries()) {
        const saved::Match known = saved::find(e.key);
        if (!known)
            out.push_back("the key \"" + clipped(e.key) + "\"");
        else if (known.info->kind != e.kind)
            out.push_back("the key \"" + clipped(e.key) + "\" holds " + kindName(e.kind) +
                          ", listed as " + kindName(known.info->kind));
    }
    return out;
}

std::vector<std::string> QaSoak::unresolvedTexts(engine::Host& host,
                                                 std::map<std::string, long long>* excused) {
    std::vector<std::string> out;
    for (Element* e : QaFinder(host).allElements()) {
        const engine::Text* text = e->textPart();
        if (!text || e->textInputPart() || !e->activeInTree() || readable(text->text)) continue;
        auto& ex = textExceptions();
        if (std::any_of(ex.begin(), ex.end(), [&](auto& x) { return e->name() == x.name; })) {
            if (excused) ++(*excused)[e->name()];
            continue;
        }
        out.push_back(e->path() + " shows \"" + clipped(text->text) + "\"");
    }
    return out;
}

const std::vector<std::string>& QaSoak::reach() {
    static const std::vector<std::string> kReach = {
        "scene Title",
        "scene Intro",
        "scene Main",
        "scene DressUp",
        "ShoppingManager.Btn_OpenShopping",
        "ManagementManager.Btn_OpenManagement",
        "ManagementList.Btn_Confirm",
        "ShopUpgradeManager.Btn_OpenShopUpgrade",
        "ShopUpgradeList.Btn_Upgrade",
        "ShopUpgradeManager.Btn_Confirm_StartInterior",
        "RoomShopManager.Btn_OpenRoomShop",
        "CashShopManager.Btn_OpenCashShop",
        "PlayManager.Btn_StartPlay",
        "PlayManager.Btn_PackingEnd",
        "MainManager.Btn_GoToDressUp",
    };
    return kReach;
}

QaSoak::QaSoak(HeadlessGame& game, QaSoakOptions options, DrainLog drainLog)
    : game_(game), options_(options), drainLog_(std::move(drainLog)), rng_(options.seed) {}

QaSoakReport QaSoak::run(const std::function<void()>& beforeRelaunch) {
    report_ = {};
    trail_.clear();
    sessionStart_ = 0;
    playerStart_ = 0;
    nothingToPressSince_ = -1;
    topUpDue_ = true;
    try {
        check();  // the state the soak starts from must already hold
        while (report_.gameSeconds < options_.seconds) {
            step();
            if (report_.gameSeconds - sessionStart_ >= options_.sessionSeconds &&
                report_.gameSeconds < options_.seconds)
                betweenSessions(beforeRelaunch);
        }
        for (const std::string& place : reach()) {
            const bool scene = place.starts_with("scene ");
            const bool reached =
                scene ? report_.scenes.contains(place.substr(6)) : report_.handlers.contains(place);
            if (!reached) report_.unreached.push_back(place);
        }
        if (options_.reachSeconds > 0 && options_.seconds >= options_.reachSeconds &&
            !report_.unreached.empty()) {
            std::string list;
            for (const auto& place : report_.unreached) list += (list.empty() ? "" : ", ") + place;
            fault("the soak never reached " + list);
        }
        auto& store = game_.game().store();
        report_.integrityOk = store.integrityOk();
        if (!report_.integrityOk) fault("the store fails its integrity check");
        if (!store.persistent()) fault("the store stopped writing to its file");
    } catch (const SoakFault& f) {
        report_.failure = f.what();
    } catch (const std::exception& e) {
        // The game threw past its own guards: that is what the soak looks for.
        report_.failure = where() + ": the game failed: " + e.what() + trailText();
    }
    return report_;
}

std::string QaSoak::trailText() const {
    std::string s = "; last steps:";
    for (const auto& t : trail_) s += " [" + t + "]";
    return s;
}

std::string QaSoak::where() const {
    return "soak step " + std::to_string(report_.steps + 1) + " (session " +
           std::to_string(report_.relaunches + 1) + ", game time " + hms(report_.gameSeconds) +
           ", scene " + game_.host().sceneName() + ", clock " +
           IsoDateTime::formatUtc(game_.clock().nowMillis()) + ")";
}

void QaSoak::fault(const std::string& what) {
    throw SoakFault(where() + ": " + what + trailText());
}

double QaSoak::unit() {
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

size_t QaSoak::pick(size_t n) {
    return static_cast<size_t>(rng_() % n);
}

size_t QaSoak::pickButton(const std::vector<Element*>& buttons) {
    // A player closes what she opened now and then, not at every other tap: controls that
    // close weigh a quarter, so orders and purchases get played through as well.
    std::vector<double> weights;
    double total = 0;
    for (Element* e : buttons) {
        const engine::Button* b = e->buttonPart();
        bool closes = b && b->handlerName.find("Close") != std::string::npos;
        // What she has pressed least draws her most, so every panel gets its turn.
        const auto seen = b ? report_.handlers.find(b->handlerComponent + "." + b->handlerName)
                            : report_.handlers.end();
        const double novelty = 1 + 3.0 / (1 + (seen == report_.handlers.end() ? 0 : seen->second));
        weights.push_back((closes ? 0.25 : 1) * novelty);
        total += weights.back();
    }
    double at = unit() * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (at < weights[i]) return i;
        at -= weights[i];
    }
    return weights.size() - 1;
}

void QaSoak::remember(std::string what) {
    if (trail_.size() == kTrail) trail_.erase(trail_.begin());
    trail_.push_back(std::move(what));
}

void QaSoak::frames(long long n) {
    game_.frames(n);
    report_.gameSeconds += static_cast<double>(n) / kFps;
}

void QaSoak::topUp() {
    // Each session and each shop, once past the intro (which sets the starting coins), she has
    // bought coins and cash: the next shops come within the hour, and with them every panel and the
    // dress-up scene.
    auto& store = game_.game().store();
    // And again in each new shop.
    if (store.getInt("saveMyLevel") != topUpLevel_) topUpDue_ = true;
    if (!topUpDue_ || store.getInt("saveIntro") != 1) return;
    topUpDue_ = false;
    topUpLevel_ = store.getInt("saveMyLevel");
    store.setInt("saveMyCoin", std::max(store.getInt("saveMyCoin"), kTopUpCoins));
    store.setInt("saveMyCash", std::max(store.getInt("saveMyCash"), kTopUpCash));
    // And her orders have earned the shop's goals: what is left is to buy the stock and the
    // management steps, which random taps do within minutes.
    store.setInt("saveShopMoneyCoin", std::max(store.getInt("saveShopMoneyCoin"), kTopUpCoins));
    store.setInt("saveShopMoneyCash", std::max(store.getInt("saveShopMoneyCash"), kTopUpCash));
    remember("wallet topped up");
    ++report_.topUps;
}

void QaSoak::step() {
    topUp();
    engine::Host& host = game_.host();
    host.layout();
    std::vector<Element*> buttons;
    std::vector<Element*> draggable;
    for (Element* e : QaFinder(host).allElements()) {
        if (!e->activeInTree() || e->screenRect.w <= 0 || e->screenRect.h <= 0) continue;
        const engine::Button* b = e->buttonPart();
        bool pressable = (b && b->pressable) || e->textInputPart();
        if (!pressable && !(e->receivesPointer && !b)) continue;
        // A player's run has no developer panel; its cheats would only test themselves.
        if (b && b->handlerComponent == "AdminManager") continue;
        if (host.hitTest(e->screenRect.center()) != e) continue;
        (pressable ? buttons : draggable).push_back(e);
    }
    // Nothing to press for minutes on end (past the intro's refresh) is a trap.
    if (buttons.empty()) {
        if (nothingToPressSince_ < 0) nothingToPressSince_ = report_.gameSeconds;
        if (report_.gameSeconds - nothingToPressSince_ > kTrapSeconds)
            fault("nothing on screen has taken a press for " + hms(kTrapSeconds));
    } else {
        nothingToPressSince_ = -1;
    }
    double r = unit();
    if (r < 0.04 || buttons.empty()) {
        strayTap();
    } else if (r < 0.08 && !draggable.empty()) {
        drag(*draggable[pick(draggable.size())]);
    } else if (r < 0.10) {
        pauseAndResume();
    } else {
        tap(*buttons[pickButton(buttons)]);
    }
    waitAfterStep();
    check();
    ++report_.steps;
    ++report_.scenes[host.sceneName()];
}

void QaSoak::tap(Element& e) {
    const engine::Button* b = e.buttonPart();
    std::string handler =
        b && !b->handlerComponent.empty() ? b->handlerComponent + "." + b->handlerName : e.name();
    remember("tap " + handler + " " + e.path());
    ++report_.handlers[handler];
    ++report_.taps;
    engine::Vec2 p = e.screenRect.center();
    game_.host().pointerDown(p);
    frames(1);
    game_.host().pointerUp(p);
    frames(1);
}

void QaSoak::strayTap() {
    engine::Vec2 size = game_.host().screenSize();
    engine::Vec2 p{static_cast<float>(unit()) * size.x, static_cast<float>(unit()) * size.y};
    remember("tap at " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)));
    ++report_.strayTaps;
    game_.host().pointerDown(p);
    frames(1);
    game_.host().pointerUp(p);
    frames(1);
}

void QaSoak::drag(Element& e) {
    engine::Vec2 size = game_.host().screenSize();
    engine::Vec2 from = e.screenRect.center();
    engine::Vec2 to{static_cast<float>(unit()) * size.x, static_cast<float>(unit()) * size.y};
    remember("drag " + e.path() + " to " + std::to_string(std::lround(to.x)) + "," +
             std::to_string(std::lround(to.y)));
    ++report_.drags;
    constexpr int kMoves = 10;
    game_.host().pointerDown(from);
    frames(1);
    for (int i = 1; i <= kMoves; ++i) {
        float t = static_cast<float>(i) / kMoves;
        game_.host().pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frames(1);
    }
    game_.host().pointerUp(to);
    frames(1);
}

void QaSoak::waitAfterStep() {
    // Mostly the pace of a player reading and tapping; now and then a longer look away, so
    // waves come and go while a panel is open.
    double u = unit();
    double seconds = u < 0.7 ? 0.2 + 1.8 * unit() : u < 0.95 ? 2 + 8 * unit() : 10 + 50 * unit();
    frames(std::llround(seconds * kFps));
}

void QaSoak::pauseAndResume() {
    // The phone locks: no frames while away, the wall clock moves on.
    double away = unit() < 0.8 ? 5 + 595 * unit() : 3600 + 7200 * unit();
    remember("pause for " + hms(away));
    ++report_.pauses;
    ++report_.clockJumps;
    report_.jumpedSeconds += away;
    game_.host().notifyPause(true);
    frames(1);
    game_.clock().advance(away);
    game_.host().notifyPause(false);
    frames(1);
}

void QaSoak::betweenSessions(const std::function<void()>& beforeRelaunch) {
    // Closed for a moment, a while, overnight or for days.
    double u = unit();
    double away = u < 0.2    ? 0
                  : u < 0.5  ? 60 + 540 * unit()
                  : u < 0.8  ? 3600 + 7200 * unit()
                  : u < 0.95 ? 28800 + 28800 * unit()
                             : 86400 + 3 * 86400 * unit();
    bool newPlayer = report_.gameSeconds - playerStart_ >= options_.newPlayerSeconds;
    remember(std::string(newPlayer ? "a new player" : "relaunch") + " after " + hms(away));
    if (beforeRelaunch) beforeRelaunch();
    if (newPlayer) {
        game_.game().store().deleteAll();
        playerStart_ = report_.gameSeconds;
        ++report_.newPlayers;
    }
    topUpDue_ = true;
    auto& store = game_.game().store();
    if (!newPlayer && store.getInt("saveIntro") == 1) {
        // Closed as she moved to the next shop: the launch finishes the move (or, past the
        // last shop, drops it). So an hour also reaches the later shops' panels.
        store.setInt("saveMoveToLevel", store.getInt("saveMyLevel") + 1);
        remember("a move to the next shop left pending");
        ++report_.pendingMoves;
    }
    if (away > 0) {
        game_.clock().advance(away);
        ++report_.clockJumps;
        report_.jumpedSeconds += away;
    }
    game_.relaunch();
    ++report_.relaunches;
    sessionStart_ = report_.gameSeconds;
    nothingToPressSince_ = -1;
    check();
}

void QaSoak::check() {
    for (auto& line : drainLog_ ? drainLog_() : std::vector<Logged>{}) {
        if (line.level == engine::LogLevel::Error)
            fault("the game logged an error: " + line.message);
        if (line.level == engine::LogLevel::Warning) ++report_.warnings;
    }
    auto& store = game_.game().store();
    for (auto& f : walletFaults(store)) fault("the wallet went negative: " + f);
    for (auto& f : keyFaults(store)) fault("the store holds a key the game does not keep: " + f);
    auto texts = unresolvedTexts(game_.host(), &report_.excusedTexts);
    if (!texts.empty()) {
        std::string list;
        for (auto& t : texts) list += (list.empty() ? "" : "; ") + t;
        fault("visible text with nothing to read: " + list);
    }
    report_.maxCoin = std::max(report_.maxCoin, saved::myCoin.get(store));
    report_.maxCash = std::max(report_.maxCash, saved::myCash.get(store));
}

}  // namespace bellacove::game::qa
