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
#include "game/Scripts/Global/EscapeKey.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Play/GuestManager.h"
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
/// An unreached place draws her this many times as much as its button otherwise would.
constexpr double kUnreachedWeight = 20;
/// How long ago the last wave came when she has served all of it.
constexpr double kServedAllAgoSeconds = 120;
/// From this share of the time a soak has to reach every place in, she goes on errands:
/// what leads to a place not yet reached draws her too, and she stays with it.
constexpr double kErrandsFrom = 0.4;
/// The longest a launch takes to reach the hub.
constexpr double kHubSeconds = 30;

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
        // The first launch's consent form, and its choices.
        "ConsentForm.Btn_Manage",
        "CatMessageManager.Btn_CloseTutorial",
        "MainManager.Btn_CloseGoals",
        // The stock, the management and its steps.
        "ShoppingManager.Btn_OpenShopping",
        "ShoppingManager.Btn_Confirm_Buy",
        "ShoppingManager.Btn_Confirm_BuyAll",
        "ManagementManager.Btn_OpenManagement",
        "ManagementList.Btn_Confirm",
        // The shop upgrade and the move to the next shop.
        "ShopUpgradeManager.Btn_OpenShopUpgrade",
        "ShopUpgradeList.Btn_Upgrade",
        "ShopUpgradeManager.Btn_Confirm_StartInterior",
        // The furniture and cash shops, each with a purchase.
        "RoomShopManager.Btn_OpenRoomShop",
        "RoomShopManager.Btn_Confirm_Buy",
        "CashShopManager.Btn_OpenCashShop",
        "CashShopManager.Btn_Confirm_Buy",
        // An order: the request, the dressing, the packing and the receipt.
        "ShowGuest.Btn_ShowPlayInfo",
        "PlayManager.Btn_StartPlay",
        "PlayManager.Btn_ChangeDress",
        "PlayManager.Btn_Confirm_DoPacking",
        "PlayManager.Btn_PackingEnd",
        // The dress-up scene, its full view, the closet and the room editor.
        "MainManager.Btn_GoToDressUp",
        "DressUpManager.Btn_ChangeColor",
        "FullScreen.OpenFullScreen",
        "ClosetManager.Btn_OpenCloset",
        "ClosetManager.Btn_SaveDress",
        "ClosetManager.Btn_LoadDress",
        "RoomManager.Btn_OpenEditRoom",
        "RoomManager.Btn_Furniture",
        // The bag designer and its name.
        "DesignBagManager.Btn_OpenDesignBag",
        "DesignBagManager.Btn_SaveName",
        // The settings and the language list.
        "SettingsManager.Btn_OpenSettings",
        "SettingsManager.Btn_Sound",
        "SettingsManager.Btn_OpenSelectLanguage",
        "LanguageList.Btn_ChangeLanguage",
        // The ad that calls guests, shown and closed.
        "AdsManager.Btn_OpenAds",
        "AdsManager.Btn_Confirm",
        "HouseAdCard.Btn_Close",
        // The back key's question on the bare hub, and quitting by it.
        "QuitQuestion.Confirm",
    };
    return kReach;
}

QaSoak::QaSoak(HeadlessGame& game, QaSoakOptions options, DrainLog drainLog)
    : game_(game), options_(options), drainLog_(std::move(drainLog)), rng_(options.seed) {}

QaSoakReport QaSoak::run(const std::function<void()>& beforeRelaunch, QaSoakWindow* window) {
    report_ = {};
    window_ = window;
    trail_.clear();
    sessionStart_ = 0;
    playerStart_ = 0;
    nothingToPressSince_ = -1;
    topUpDue_ = true;
    try {
        check();  // the state the soak starts from must already hold
        while (report_.gameSeconds < options_.seconds) {
            step();
            // She answered the quit question: the app is gone, and she comes back to it.
            const bool quit = game_.host().quitRequested();
            if (quit) {
                remember("quit");
                ++report_.quits;
            }
            if ((quit || report_.gameSeconds - sessionStart_ >= options_.sessionSeconds) &&
                report_.gameSeconds < options_.seconds)
                betweenSessions(beforeRelaunch, quit);
        }
        closeWindow();
        for (const std::string& place : reach())
            if (!reached(place)) report_.unreached.push_back(place);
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
    if (windowOpen_) {
        window_->close();
        windowOpen_ = false;
    }
    window_ = nullptr;
    return report_;
}

bool QaSoak::reached(const std::string& place) const {
    return place.starts_with("scene ") ? report_.scenes.contains(place.substr(6))
                                       : report_.handlers.contains(place);
}

void QaSoak::openWindow() {
    if (!window_ || windowOpen_) return;
    screenBeforeWindow_ = game_.host().screenSize();
    if (std::string why = window_->open(game_.host()); !why.empty())
        fault("the window did not open: " + why);
    windowOpen_ = true;
    ++report_.windowSessions;
    report_.windowDriver = window_->driver();
    remember("window opened (" + report_.windowDriver + ")");
}

void QaSoak::syncWindow() {
    if (!window_ || options_.windowEvery <= 0) return;
    // By game time, not by sessions: a session she quits early does not shorten it.
    const double span = options_.sessionSeconds;
    const double at = std::fmod(report_.gameSeconds, span * options_.windowEvery);
    const bool wanted = options_.windowEvery == 1 || (at >= span && at < 2 * span);
    if (wanted)
        openWindow();
    else
        closeWindow();
}

void QaSoak::closeWindow() {
    if (!windowOpen_) return;
    window_->close();
    windowOpen_ = false;
    game_.host().setScreenSize(screenBeforeWindow_);
    remember("window closed");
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
    const bool errands = onErrands();
    std::vector<double> weights;
    bool errandInSight = false;
    for (Element* e : buttons) {
        const engine::Button* b = e->buttonPart();
        const std::string handler = b ? b->handlerComponent + "." + b->handlerName : e->name();
        const bool closes = b && b->handlerName.find("Close") != std::string::npos;
        // What she has pressed least draws her most, so every panel gets its turn.
        const auto seen = report_.handlers.find(handler);
        const double novelty = 1 + 3.0 / (1 + (seen == report_.handlers.end() ? 0 : seen->second));
        // And a place the soak has to reach and has not draws her most of all; on her
        // errands, so do the presses on the way to one.
        const bool unreached =
            seen == report_.handlers.end() && std::ranges::find(reach(), handler) != reach().end();
        const bool onTheWay = errands && !unreached && leadsToUnreached(handler);
        errandInSight = errandInSight || (errands && unreached) || onTheWay;
        weights.push_back((closes ? 0.25 : 1) * novelty *
                          (unreached ? kUnreachedWeight * (errands ? 10 : 1) : 1) *
                          (onTheWay ? kUnreachedWeight : 1));
    }
    // Something on her way is in sight: she does not walk away from it.
    double total = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::Button* b = buttons[i]->buttonPart();
        if (errandInSight && b && b->handlerName.find("Close") != std::string::npos)
            weights[i] *= 0.05;
        total += weights[i];
    }
    double at = unit() * total;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (at < weights[i]) return i;
        at -= weights[i];
    }
    return weights.size() - 1;
}

bool QaSoak::onErrands() const {
    return options_.reachSeconds > 0 && options_.seconds >= options_.reachSeconds &&
           report_.gameSeconds >= kErrandsFrom * options_.reachSeconds;
}

bool QaSoak::leadsToUnreached(const std::string& handler) const {
    // The presses that lead to a place, from the hub (or the dress-up scene) on.
    static const std::map<std::string, std::vector<std::string>> kWays = [] {
        const std::vector<std::string> order = {
            "ShowGuest.Btn_ShowPlayInfo", "PlayManager.Btn_StartPlay",
            "PlayManager.Btn_ChangeDress", "PlayManager.Btn_Next",
            "PlayManager.Btn_Confirm_DoPacking"};
        const std::vector<std::string> gauge = {"ShopUpgradeManager.Btn_OpenShopUpgrade",
                                                "ManagementManager.Btn_OpenManagement",
                                                "ManagementList.Btn_Confirm",
                                                "ShoppingManager.Btn_OpenShopping",
                                                "ShoppingManager.Btn_DressItem",
                                                "ShoppingManager.Btn_Confirm_Buy",
                                                "ShoppingManager.Btn_Confirm_BuyAll",
                                                "ShopUpgradeList.Btn_Upgrade"};
        // The cash shop opens from the fourth shop: the way there is the moves.
        std::vector<std::string> onward = gauge;
        onward.push_back("ShopUpgradeManager.Btn_Confirm_StartInterior");
        std::vector<std::string> cashShop = onward;
        cashShop.insert(cashShop.end(),
                        {"CashShopManager.Btn_OpenCashShop", "CashShopManager.Btn_DressItem"});
        const std::vector<std::string> closet = {
            "MainManager.Btn_GoToDressUp", "ClosetManager.Btn_OpenCloset",
            "ClosetManager.Btn_SaveDress", "ClosetManager.Btn_Confirm"};
        return std::map<std::string, std::vector<std::string>>{
            {"PlayManager.Btn_StartPlay", order},
            {"PlayManager.Btn_ChangeDress", order},
            {"PlayManager.Btn_Confirm_DoPacking", order},
            {"PlayManager.Btn_PackingEnd", order},
            {"ShopUpgradeList.Btn_Upgrade", gauge},
            {"ShopUpgradeManager.Btn_Confirm_StartInterior", gauge},
            {"ShoppingManager.Btn_Confirm_Buy",
             {"ShoppingManager.Btn_OpenShopping", "ShoppingManager.Btn_DressItem"}},
            {"ShoppingManager.Btn_Confirm_BuyAll", {"ShoppingManager.Btn_OpenShopping"}},
            {"ManagementList.Btn_Confirm", {"ManagementManager.Btn_OpenManagement"}},
            {"RoomShopManager.Btn_Confirm_Buy",
             {"RoomShopManager.Btn_OpenRoomShop", "RoomShopManager.Btn_RoomItem"}},
            {"CashShopManager.Btn_OpenCashShop", onward},
            {"CashShopManager.Btn_Confirm_Buy", cashShop},
            {"DressUpManager.Btn_ChangeColor", {"MainManager.Btn_GoToDressUp"}},
            {"FullScreen.OpenFullScreen", {"MainManager.Btn_GoToDressUp"}},
            {"ClosetManager.Btn_OpenCloset", closet},
            {"ClosetManager.Btn_SaveDress", closet},
            {"ClosetManager.Btn_LoadDress", closet},
            {"RoomManager.Btn_OpenEditRoom", {"MainManager.Btn_GoToDressUp"}},
            {"RoomManager.Btn_Furniture",
             {"MainManager.Btn_GoToDressUp", "RoomManager.Btn_OpenEditRoom",
              "RoomManager.Btn_RoomTab"}},
            {"DesignBagManager.Btn_SaveName",
             {"DesignBagManager.Btn_OpenDesignBag", "InputField_ShopName"}},
            {"SettingsManager.Btn_Sound", {"SettingsManager.Btn_OpenSettings"}},
            {"SettingsManager.Btn_OpenSelectLanguage", {"SettingsManager.Btn_OpenSettings"}},
            {"LanguageList.Btn_ChangeLanguage",
             {"SettingsManager.Btn_OpenSettings", "SettingsManager.Btn_OpenSelectLanguage"}},
            {"AdsManager.Btn_Confirm", {"AdsManager.Btn_OpenAds"}},
            {"HouseAdCard.Btn_Close", {"AdsManager.Btn_OpenAds", "AdsManager.Btn_Confirm"}},
        };
    }();
    for (const auto& [place, way] : kWays)
        if (!reached(place) && std::ranges::find(way, handler) != way.end()) return true;
    return false;
}

void QaSoak::remember(std::string what) {
    if (trail_.size() == kTrail) trail_.erase(trail_.begin());
    trail_.push_back(std::move(what));
}

void QaSoak::frames(long long n) {
    if (!windowOpen_) {
        game_.frames(n);
    } else {
        // As the window app plays: its events, the step, the frame drawn.
        for (long long i = 0; i < n; ++i) {
            window_->beforeFrame();
            game_.frames(1);
            window_->afterFrame();
        }
        report_.windowFrames += n;
        report_.windowSeconds += static_cast<double>(n) / kFps;
    }
    report_.gameSeconds += static_cast<double>(n) / kFps;
}

void QaSoak::press(QaSoakWindow::Pointer kind, engine::Vec2 p) {
    if (windowOpen_) {
        window_->pointer(kind, p);
        return;
    }
    engine::Host& host = game_.host();
    if (kind == QaSoakWindow::Pointer::Down)
        host.pointerDown(p);
    else if (kind == QaSoakWindow::Pointer::Move)
        host.pointerMove(p);
    else
        host.pointerUp(p);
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
    syncWindow();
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
    // All she could press would close what she is looking at (an order waiting for its
    // next step, an ad counting down): as often as not she waits and looks instead.
    const bool onlyCloses = !buttons.empty() && std::ranges::all_of(buttons, [](Element* e) {
        const engine::Button* b = e->buttonPart();
        return b && b->handlerName.find("Close") != std::string::npos;
    });
    double r = unit();
    if (r < 0.04 || buttons.empty()) {
        strayTap();
    } else if (r < 0.08 && !draggable.empty()) {
        drag(*draggable[pick(draggable.size())]);
    } else if (r < 0.10) {
        pauseAndResume();
    } else if (r < (onErrands() && !reached("QuitQuestion.Confirm") ? 0.20 : 0.14)) {
        backKey();
    } else if (onlyCloses && unit() < (onErrands() ? 0.8 : 0.5)) {
        remember("look");
        ++report_.looks;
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
    press(QaSoakWindow::Pointer::Down, p);
    frames(1);
    press(QaSoakWindow::Pointer::Up, p);
    frames(1);
}

void QaSoak::strayTap() {
    engine::Vec2 size = game_.host().screenSize();
    engine::Vec2 p{static_cast<float>(unit()) * size.x, static_cast<float>(unit()) * size.y};
    remember("tap at " + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)));
    ++report_.strayTaps;
    press(QaSoakWindow::Pointer::Down, p);
    frames(1);
    press(QaSoakWindow::Pointer::Up, p);
    frames(1);
}

void QaSoak::backKey() {
    // The key presses the topmost panel's close button (EscapeKey.h): that press counts as
    // its handler's, as a tap on it would.
    engine::Element* close = reachableCloseButton(game_.host());
    const engine::Button* b = close ? close->buttonPart() : nullptr;
    const std::string handler = b ? b->handlerComponent + "." + b->handlerName : "";
    remember(handler.empty() ? "back key" : "back key, " + handler);
    if (!handler.empty()) ++report_.handlers[handler];
    ++report_.backKeys;
    if (windowOpen_)
        window_->backKey();
    else
        game_.host().keyEscape();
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
    press(QaSoakWindow::Pointer::Down, from);
    frames(1);
    for (int i = 1; i <= kMoves; ++i) {
        float t = static_cast<float>(i) / kMoves;
        press(QaSoakWindow::Pointer::Move,
              {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frames(1);
    }
    press(QaSoakWindow::Pointer::Up, to);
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

void QaSoak::betweenSessions(const std::function<void()>& beforeRelaunch, bool quit) {
    // Closed for a moment, a while, overnight or for days.
    double u = unit();
    double away = u < 0.2    ? 0
                  : u < 0.5  ? 60 + 540 * unit()
                  : u < 0.8  ? 3600 + 7200 * unit()
                  : u < 0.95 ? 28800 + 28800 * unit()
                             : 86400 + 3 * 86400 * unit();
    bool newPlayer = report_.gameSeconds - playerStart_ >= options_.newPlayerSeconds;
    remember(std::string(newPlayer ? "a new player" : "relaunch") + " after " + hms(away));
    closeWindow();
    if (beforeRelaunch) beforeRelaunch();
    if (newPlayer) {
        game_.game().store().deleteAll();
        playerStart_ = report_.gameSeconds;
        ++report_.newPlayers;
    }
    topUpDue_ = true;
    auto& store = game_.game().store();
    // Closed as she moved to the next shop: the hub, once built, finishes the move (or, past
    // the last shop, drops it). So an hour also reaches the later shops' panels. Not after
    // she quit until she has moved on by herself once: moved at every quit, she would never
    // stay in a shop long enough to fill its gauge.
    if (!newPlayer && (!quit || reached("ShopUpgradeManager.Btn_Confirm_StartInterior")) &&
        store.getInt("saveIntro") == 1) {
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
    // Guests stop waiting only once every one is served, which random taps seldom manage
    // before the next wave; so now and then she did, and closed the app: the next launch
    // offers the ad that calls guests (at every launch that can, until one has been seen
    // through to its close).
    if (!newPlayer && (!reached("HouseAdCard.Btn_Close") || unit() < 0.25))
        servedEveryGuest(beforeRelaunch);
    check();
}

void QaSoak::servedEveryGuest(const std::function<void()>& beforeRelaunch) {
    auto& store = game_.game().store();
    // In the shop she is in once the hub is built: it finishes a pending move, and the new
    // shop's first wave comes as it starts.
    for (long long i = 0; i < kHubSeconds * kFps &&
                          (game_.host().sceneName() != "Main" || saved::moveToLevel.has(store));
         ++i)
        frames(1);
    frames(std::llround(kFps));
    // The first shop's short waves offer no ad.
    if (game_.host().sceneName() != "Main" || saved::myLevel.get(store) < 1) return;
    for (int spot = 0; spot < GuestManager::kSpotCount; ++spot) {
        saved::guestSpot(spot).erase(store);
        saved::guestId(spot).erase(store);
    }
    const auto ago = static_cast<int64_t>(kServedAllAgoSeconds * 1000);
    saved::guestResetTime.set(
        game_.game().culture().formatDateTime(game_.clock().nowMillis() - ago), store);
    remember("every guest served, and a relaunch");
    ++report_.servedAll;
    if (beforeRelaunch) beforeRelaunch();
    game_.relaunch();
    ++report_.relaunches;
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
