#pragma once
// The soak: a long, seeded session of random taps through the real input routing, across
// relaunches, with the wall clock jumping while the game is closed. After every step it
// checks what must hold at any moment of play; the first fault ends the soak with what was
// found and the taps that led there. Some sessions play in a window (QaSoakWindow): the
// taps go through its events and its renderer draws the frames.
//
// Checks after every step:
//   - the wallet is never negative (saved::myCoin, saved::myCash >= 0);
//   - every key of the store is one the game keeps (saved::find), with its listed kind;
//   - every visible text shows something (see unresolvedTexts);
//   - nothing was logged as an error (the shipped content reads whole);
//   - the game threw nothing past its own guards;
//   - something on screen takes a press within two minutes (no trap).
// At the end: the store passes its integrity check and still writes to its file. Crashes
// and sanitizer reports end the process itself.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Log.h"

namespace bellacove::engine {
class Element;
class Host;
}  // namespace bellacove::engine

namespace bellacove::platform {
class PreferencesStore;
}

namespace bellacove::game {
class HeadlessGame;
}

namespace bellacove::game::qa {

struct QaSoakOptions {
    double seconds = 3600;         ///< game time to play, over all sessions
    uint64_t seed = 1;             ///< the soak's own draws; the game keeps its --seed
    double sessionSeconds = 1200;  ///< game time between relaunches
    /// Game time after which the next relaunch is a new player's first (the store emptied,
    /// as a reinstall leaves it): the first shop is over within an hour or two of play, and
    /// until the next shop exists there is little else to do.
    double newPlayerSeconds = 6 * 3600;
    /// A soak at least this long must have reached every place of reach(); 0: never checked.
    double reachSeconds = 3600;
    /// Of every this many sessions' time, the second session's span plays in the window
    /// (when the soak has one); 1: all of it; 0: none.
    int windowEvery = 3;
};

/// A window for some of the soak's sessions: the soak's pointer and back key go in as the
/// window's own events, and it draws each frame the game builds.
class QaSoakWindow {
public:
    enum class Pointer { Down, Move, Up };
    virtual ~QaSoakWindow() = default;
    /// Opens over the running game (which it may resize to its own screen); an empty text,
    /// or why no window could be had.
    virtual std::string open(engine::Host& host) = 0;
    virtual void close() = 0;
    virtual void beforeFrame() = 0;  ///< its pending events handed to the host
    virtual void afterFrame() = 0;   ///< the frame drawn
    virtual void pointer(Pointer kind, engine::Vec2 hostPoint) = 0;
    virtual void backKey() = 0;
    /// The video and render drivers, for the report.
    virtual std::string driver() const = 0;
};

struct QaSoakReport {
    long long steps = 0;
    long long taps = 0;       ///< on a visible element that takes the press
    long long strayTaps = 0;  ///< anywhere on the screen
    long long drags = 0;
    long long pauses = 0;  ///< the app sent to the background and back, clock moved meanwhile
    long long relaunches = 0;
    long long newPlayers = 0;  ///< relaunches on an emptied store
    long long clockJumps = 0;
    long long backKeys = 0;   ///< the back key (Escape), pressed
    long long quits = 0;      ///< sessions she ended herself (the quit question)
    long long looks = 0;      ///< steps she only looked, when all she could press would close
    long long servedAll = 0;  ///< relaunches after every guest was served (counted in relaunches)
    long long windowSessions = 0;
    long long windowFrames = 0;  ///< frames stepped and drawn in the window
    double windowSeconds = 0;
    std::string windowDriver;
    double gameSeconds = 0;
    double jumpedSeconds = 0;                   ///< wall clock moved while closed or paused
    std::map<std::string, long long> handlers;  ///< presses per Component.Handler
    std::map<std::string, long long> scenes;    ///< steps that ended in each scene
    int maxCoin = 0;
    int maxCash = 0;
    long long warnings = 0;  ///< warning lines logged (missing pictures, for instance)
    std::map<std::string, long long> excusedTexts;  ///< empty texts the exceptions allowed
    bool integrityOk = false;
    long long topUps = 0;                ///< sessions and shops begun with a wallet topped up
    long long pendingMoves = 0;          ///< relaunches that found a move to the next shop pending
    std::vector<std::string> unreached;  ///< places of QaSoak::reach() never reached
    std::string failure;                 ///< empty when every check passed
};

class QaSoak {
public:
    struct Logged {
        engine::LogLevel level;
        std::string message;
    };
    /// Hands over what the game logged since the last call.
    using DrainLog = std::function<std::vector<Logged>()>;

    /// A visible text that may stay empty, and why.
    struct TextException {
        const char* name;  ///< the element's name
        const char* why;
    };

    QaSoak(HeadlessGame& game, QaSoakOptions options, DrainLog drainLog);

    /// Plays until the game time is spent or a check fails. `beforeRelaunch` runs before
    /// each relaunch (the QA driver drops its renderer there).
    QaSoakReport run(const std::function<void()>& beforeRelaunch = {},
                     QaSoakWindow* window = nullptr);

    // The checks, each a list of what is wrong (empty: all is well).
    static std::vector<std::string> walletFaults(const platform::PreferencesStore& store);
    static std::vector<std::string> keyFaults(const platform::PreferencesStore& store);
    /// Visible elements with a Text part that shows nothing readable (no character beyond
    /// blanks, tags and the decorations "●" and "★"), except text fields and the exceptions;
    /// `excused` counts the exceptions met.
    static std::vector<std::string> unresolvedTexts(engine::Host& host,
                                                    std::map<std::string, long long>* excused);
    static const std::vector<TextException>& textExceptions();
    /// What a long soak must reach: every scene and every panel, as "scene NAME" or the
    /// Component.Handler of the press that opens it.
    static const std::vector<std::string>& reach();
    /// The plain text without blanks, tags and decorations: what a player can read.
    static bool readable(const std::string& richText);

private:
    void topUp();
    void step();
    void tap(engine::Element& e);
    void strayTap();
    void backKey();
    void press(QaSoakWindow::Pointer kind, engine::Vec2 p);
    void openWindow();
    void syncWindow();
    void closeWindow();
    void servedEveryGuest(const std::function<void()>& beforeRelaunch);
    bool reached(const std::string& place) const;
    bool onErrands() const;
    bool leadsToUnreached(const std::string& handler) const;
    void drag(engine::Element& e);
    void waitAfterStep();
    void betweenSessions(const std::function<void()>& beforeRelaunch, bool quit);
    void pauseAndResume();
    void check();
    void frames(long long n);
    [[noreturn]] void fault(const std::string& what);
    std::string where() const;
    std::string trailText() const;
    void remember(std::string what);
    double unit();          ///< [0, 1) from the soak's own source
    size_t pick(size_t n);  ///< [0, n)
    size_t pickButton(const std::vector<engine::Element*>& buttons);

    HeadlessGame& game_;
    QaSoakOptions options_;
    QaSoakWindow* window_ = nullptr;
    bool windowOpen_ = false;
    engine::Vec2 screenBeforeWindow_;
    DrainLog drainLog_;
    std::mt19937_64 rng_;
    QaSoakReport report_;
    double sessionStart_ = 0;
    double playerStart_ = 0;
    bool topUpDue_ = false;
    int topUpLevel_ = 0;               ///< the shop level of the last top-up
    double nothingToPressSince_ = -1;  ///< game time since no element took a press, or -1
    std::vector<std::string> trail_;   ///< the last steps, for the fault message
};

}  // namespace bellacove::game::qa
