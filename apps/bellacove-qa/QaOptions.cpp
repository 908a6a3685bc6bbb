/*
 * Turns the command line into a QaOptions, or into a one-line reason why it does not parse.
 * parse() sets defaults, walks the arguments once, and hands the options that a relaunch may also
 * change to setLaunchOption(). That call stores the clock as text, so resolveClock() has to run
 * after the last option, when the time zone is known too. Checks that involve several options,
 * such as a script given together with --serve, wait for the end of the walk for the same reason.
 */
#include "QaOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "game/Testing/IsoDateTime.h"

namespace bellacove::qa {
namespace {

// It has no offset, so it is read as local time in the chosen zone: with --time-zone Asia/Seoul
// the default start is 01:00 UTC, with UTC it is 10:00 UTC.
constexpr const char* kDefaultClock = "2026-12-22T10:00:00";

// Splits at the first x and reads a whole number on either side. The result is written on success
// alone, so a rejected size leaves the caller's screen as it was.
bool parseScreen(std::string_view text, engine::Vec2& out) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // std::from_chars works on a range, needs no terminator and skips no blanks, so the first
    // number is read inside the view and stops at the x at the latest.
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must use up their whole side. For "1080x1920" the reads end at positions 4 and
    // 9, as required. "1080 x1920" stops at the blank, "1080x19x20" stops at the second x, and
    // "x1920" has no digits on the left, so they fail. A number too large for an int sets ec and
    // fails as well. 16 and 8192 themselves pass.
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() ||
        b.ptr != text.data() + text.size() || w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

// Reads the arguments from left to right and stops at the first one that does not do. When an
// option is repeated, the later value replaces the earlier: --seed 1 --seed 2 plays with 2. The
// script argument is the exception, since a second one is an error.
std::optional<QaOptions> QaOptions::parse(int argc, char** argv, std::string* error) {
    // Lets an error be reported and returned in one statement. It writes through the pointer
    // without a test, so the caller must pass a string; on success that string is left untouched.
    auto fail = [&](std::string why) -> std::optional<QaOptions> {
        *error = std::move(why);
        return std::nullopt;
    };
    QaOptions o;
    // These fields are set here so that a run does not depend on the machine's language, locale or
    // zone. Screen, ads, consent and the content folder are not set and keep whatever GameOptions
    // starts with.
    o.game.seed = 1;
    o.game.deviceLanguage = "English";
    o.game.culture = "en_US";
    o.game.timeZone = "UTC";
    o.game.developer = true;  // a tester can always reach the developer panel
    o.clockText = kDefaultClock;
    // Remembers that --store was given. It becomes temporaryStore at the very end, which tells the
    // runner whether it has to make a store folder of its own and remove it again.
    bool haveStore = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Help ends the walk at once, so later arguments are not looked at and no script is
        // required. The clock has not been resolved either and startMillis is still 0, so the
        // caller has to test help before it uses the other fields. A bad argument before --help is
        // still reported as an error.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return o;
        }
        // The options without a value are matched ahead of the value check below. Matched after
        // it, --check-text title.qa would swallow the script name as its value.
        if (arg == "--check-text") {
            o.checkText = true;
            continue;
        }
        if (arg == "--cut-actions") {
            o.cutActions = true;
            continue;
        }
        if (arg == "--serve") {
            o.serve = true;
            continue;
        }
        // A lone "-" stands for standard input and needs its own test to show that it is meant as
        // a script. Anything else without two leading dashes is a path too, so "-x" names a file.
        // A file whose name begins with two dashes has to be given with a folder, as in ./--name.
        if (arg == "-" || !arg.starts_with("--")) {
            if (!o.scriptPath.empty())
                return fail("more than one script given: \"" + o.scriptPath + "\" and \"" +
                            std::string(arg) + "\"");
            o.scriptPath = std::string(arg);
            continue;
        }
        // From here on an argument is an option that takes a value, and the value must be there
        // before it is read. The next argument is taken whatever it looks like: --content --serve
        // makes "--serve" the content folder.
        if (i + 1 >= argc) return fail(std::string(arg) + " needs a value (see --help)");
        // Moving i here makes the loop continue after the value, so the value is not read again as
        // an option or a script.
        std::string value = argv[++i];
        // The options handled here belong to the whole run. They stay out of setLaunchOption(),
        // which calls them unknown, so a relaunch cannot change the store or the content folder
        // through it.
        if (arg == "--store") {
            if (value.empty()) return fail("--store needs a file path");
            o.game.storePath = value;
            haveStore = true;
        } else if (arg == "--content") {
            o.game.contentDir = value;
        } else if (arg == "--known-text-faults") {
            o.knownTextFaults = value;
        } else if (auto why = o.setLaunchOption(arg, value)) {
            return fail(*why);
        }
    }
    // The two sources of commands exclude each other. This also refuses "-" with --serve, although
    // both read standard input, because a script is parsed whole and served lines are parsed one
    // at a time.
    if (o.serve && !o.scriptPath.empty())
        return fail("--serve reads its commands from standard input: give no script (got \"" +
                    o.scriptPath + "\")");
    if (o.scriptPath.empty() && !o.serve)
        return fail(
            "no script given: name a file, or - for standard input, or --serve (see --help)");
    // Done after the loop because the two options may come in either order: a --time-zone that
    // follows --clock still decides what the clock text means.
    if (auto why = o.resolveClock()) return fail(*why);
    o.temporaryStore = !haveStore;
    return o;
}

// Two steps can fail and each names its own option: text that is no date is put down to --clock,
// and a conversion refused with std::invalid_argument to --time-zone. startMillis changes only
// when both succeed. Other exceptions are not caught here and go on to the caller.
std::optional<std::string> QaOptions::resolveClock() {
    std::string why;
    auto clock = game::qa::IsoDateTime::parse(clockText, &why);
    if (!clock) return "--clock: " + why;
    try {
        startMillis = clock->toEpochMillis(game.timeZone);
    } catch (const std::invalid_argument& e) {
        return "--time-zone: " + std::string(e.what());
    }
    return std::nullopt;
}

// Used for the command line and for relaunch, so both accept the same values and give the same
// messages. A refused value leaves its field as it was. The earlier options of the same list have
// been stored by then, though, which is why a relaunch applies them to a copy.
std::optional<std::string> QaOptions::setLaunchOption(std::string_view arg,
                                                      const std::string& value) {
    if (arg == "--seed") {
        uint64_t seed = 0;
        // The number has to fill the whole value. "12x" stops at the x, "-1" is refused because an
        // unsigned read takes no sign, and 18446744073709551616 is one past the largest 64-bit
        // value and sets ec.
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
        if (ec != std::errc() || end != value.data() + value.size() || value.empty())
            return "--seed takes a whole number from 0, got \"" + value + "\"";
        game.seed = seed;
    } else if (arg == "--clock") {
        // Stored without a check. A caller that accepts --clock or --time-zone must call
        // resolveClock() afterwards, or startMillis keeps the earlier instant.
        clockText = value;
    } else if (arg == "--device-language") {
        // Taken as it is, an unknown or empty name included, so a script can play a device whose
        // language the game does not know.
        game.deviceLanguage = value;
    } else if (arg == "--culture") {
        // The test here is for an empty value; whether the locale exists is found out when a
        // platform::Culture is made from it.
        if (value.empty()) return "--culture needs a locale such as en_US";
        game.culture = value;
    } else if (arg == "--time-zone") {
        if (value.empty()) return "--time-zone needs an IANA zone such as UTC or Asia/Seoul";
        game.timeZone = value;
    } else if (arg == "--screen") {
        if (!parseScreen(value, game.screen))
            return "--screen takes WIDTHxHEIGHT in pixels (16 to 8192 each), got \"" + value + "\"";
    } else if (arg == "--ads") {
        // The words are matched exactly, so "Fill" is refused with a message that lists the
        // accepted ones. A new mode needs a branch here, a word in the message and a line in
        // helpText().
        if (value == "fill")
            game.ads = game::GameOptions::Ads::Fill;
        else if (value == "fail")
            game.ads = game::GameOptions::Ads::Fail;
        else if (value == "none")
            game.ads = game::GameOptions::Ads::None;
        else
            return "--ads takes fill, fail or none, got \"" + value + "\"";
    } else if (arg == "--consent") {
        if (value == "ok")
            game.consent = game::GameOptions::Consent::Ok;
        else if (value == "error")
            game.consent = game::GameOptions::Consent::Error;
        else if (value == "ask")
            game.consent = game::GameOptions::Consent::Ask;
        else
            return "--consent takes ok, error or ask, got \"" + value + "\"";
    } else {
        // Reached from the command line and from a relaunch alike, for a name that none of the
        // branches knows.
        return "unknown option " + std::string(arg) + " (see --help)";
    }
    return std::nullopt;
}

// The text repeats by hand what the code above decides: the default seed, language, locale, zone
// and clock, the option names and the words for ads and consent. A change to one of them has to be
// made here as well, since nothing ties the two together.
std::string QaOptions::helpText() {
    // In a raw string, quotes and backslashes print as typed, so the escapes described below
    // appear as the tester has to write them. A closing parenthesis directly followed by a double
    // quote would end the text early, so the text must not contain that pair. It starts right
    // after the opening parenthesis to avoid a blank first line.
    return R"(bellacove-qa: plays Bellacove headless on a virtual clock, driven by a script.

usage: bellacove-qa [OPTIONS] SCRIPT|-
       bellacove-qa [OPTIONS] --serve

Runs the real game with the headless renderer and recorded audio. Frames run at 60 per
second of game time, as fast as the machine allows; the wall clock moves with them and
can also jump. The whole script is parsed before anything runs.

With --serve the driver reads one line of standard input at a time and answers it with its
result line, flushed, before it reads the next, so a bot or an outside harness can choose
its next command from the last answer. A line that does not parse is answered with its
error, and a command that fails is answered too; the session goes on. Blank lines and
comments get no answer. The end of input ends the run.

Options (defaults in brackets; every default is fixed, so runs repeat exactly):
  --store PATH             the preferences store (SQLite file) to play on; it is kept.
                           [a fresh temporary store, removed at exit]
  --content DIR            the content folder [$BELLACOVE_CONTENT, else the source tree's]
  --seed N                 seeds every random draw of the game [1]
  --clock ISO-8601         the wall clock at start: YYYY-MM-DDTHH:MM:SS, optionally
                           followed by Z or +HH:MM / -HH:MM. Without an offset it is local
                           time in --time-zone. [2026-12-22T10:00:00]
  --device-language NAME   the device language as an English name (Korean, Japanese,
                           ChineseSimplified, Unknown, ...) [English]
  --culture LOCALE         number and date formatting locale (en_US, ko_KR, de_DE) [en_US]
  --time-zone TZ           IANA time zone of the device (UTC, Asia/Seoul) [UTC]
  --screen WxH             screen size in pixels [1080x1920]
  --ads fill|fail|none     the house-ad service's loads fill, fail, or no ads are
                           offered [fill]
  --consent ok|error|ask   the consent service's update succeeds with consent already
                           given, reports an error, or succeeds and its form asks [ok]
  --serve                  answer commands from standard input one at a time (above)
  --check-text             every shot also checks every text on screen: it fits its
                           element at or above the readable size with every word and
                           name whole, its ink has WCAG's contrast (4.5:1, large text
                           3:1) against what is drawn behind it, texts of one kind in a
                           list's cells share one size, and no
                           shown text is blank (an empty ribbon or button), else
                           the shot fails naming the element, language and text
  --cut-actions            after every write of the store, its files as a kill would
                           leave them are opened: they must hold the store before the
                           action (press, step, task) or after it, else the command
                           fails; the figures go to standard error at the end
  --known-text-faults FILE faults the text check lets pass, one a line: the shot's file
                           name, the language tag and the element path (for a list's
                           sizes, its kind: LIST/*/TEXT), tab-separated
  -h, --help               this text

Script: one command a line; blank lines and lines starting with # are skipped, and a #
that starts a word outside quotes begins a comment. Words are separated by blanks; put a
word in double quotes to include blanks or a leading # (escapes: \" \\ \n \t \b).

Commands:
  run SECONDS              advance the game (frames of 1/60 s, rounded to whole frames);
                           SECONDS may end in s, m, h or d: run 1.5, run 90s, run 1h
  frames N [DT]            advance N frames; with DT, frames of DT seconds each, played as
                           the window plays them (the wall clock moves by DT, then the
                           host steps, then the frame is laid out for drawing)
  clock +SECONDS           move the wall clock only, as if the app had been closed
  clock -SECONDS           ... or as if the device's clock were turned back
  clock set ISO-8601       set the wall clock (same form as --clock)
  tap NAME                 press and release at NAME's screen centre through the real
                           input routing, one frame after each event. Fails when NAME is
                           hidden, off screen, scrolled out of view in a list, or another
                           element on top would take the press (the message names it).
                           Tapping a label inside a button presses the button.
  drag NAME X1 Y1 X2 Y2 [STEPS]
                           press at (X1,Y1) screen pixels, which must reach NAME, move to
                           (X2,Y2) in STEPS moves [10], one frame each, and release; in a
                           list a drag past the tap slop scrolls it (or moves a draggable
                           piece across the list's axis)
  scroll NAME DX DY        drag the scrolling list NAME is in (or NAME itself) so that it
                           moves on DX, DY screen pixels towards its end, rest, release and
                           wait until it settles; reports the offset and the largest one
  reveal NAME              scroll every list that holds NAME until it is wholly in view
  type TEXT                type into the focused text field (tap it first); the rest of the
                           line, or one quoted word in which \n presses Return (ends the
                           edit) and \b presses Backspace
  input down|move|up X Y   hand the host a pointer event at (X,Y) screen pixels, as the
                           window does; it is routed at the next frame (runs none)
  input wheel X Y DX DY    ... a mouse-wheel turn of DX, DY notches over (X,Y)
  input text "TEXT"        ... typed text, for the focused field if any
  input compose "TEXT"     ... what an IME composes before it commits (Hangul jamo,
                           kana before conversion): shown in the focused field after its
                           text; "" ends it; the next typed text commits
  input backspace|return   ... a key
  input escape             ... the back key: the topmost panel closes as its close button
                           would, dress-up goes back to the hub, the hub asks whether to
                           quit (a field being edited only stops editing)
  input resize W H         ... a new screen size in pixels
  pause | resume           the application's pause and resume notifications (frames still
                           run while paused; use clock +SECONDS for time away)
  relaunch [--OPTION VALUE]...
                           close the game and start it again at the title on the same
                           store; the options (--seed, --clock, --time-zone,
                           --device-language, --culture, --screen, --ads, --consent) apply
                           from this launch on, as on the command line
  expect scene SCENE       the current scene is SCENE
  expect visible NAME      NAME is active in the tree (it and every ancestor shown)
  expect hidden NAME       NAME is not active in the tree; for @Component.Handler[i] it
                           passes when fewer than i+1 visible pressable elements run it
                           (some button, shown or not, must run that handler)
  expect text NAME "TEXT"  NAME's text (a text field: its typed text) equals TEXT, either
                           as written with its rich-text tags (<color=#910000>12</color>)
                           or as read without them (12)
  expect sprite NAME PATH  NAME's sprite is the resource PATH (UI/Title_Bag)
  expect store KEY VALUE   the stored value equals VALUE, compared as the stored kind
                           (int, float or text); the bare word absent expects no such key
  store get KEY            the value and kind of KEY (kind null when absent)
  store set KEY int|float|text VALUE
                           write a value (floats with a '.', like 0.25)
  store dump               every key, sorted
  store clear              remove every key
  dump [NAME]              the element tree (or NAME's subtree) as JSON
  pressable                the visible pressable elements, bottom of the drawing order
                           first, each with whether a tap at its centre reaches it
  shot FILE.png            the current frame as a PNG (a relative FILE is relative to the
                           working directory)
  log                      what the game logged since the last log
  sounds                   the effects played since the last sounds, and the music playing
  expect music on|off      the music is playing (on) or stopped (off)
  expect sound PATH        the effect PATH (Sound/Coin) played since the last sounds or
                           expect sound
  soak DURATION [SEED]     plays DURATION of game time (1h, 24h) as a restless player:
                           taps on random visible elements that take the press (seeded by
                           SEED, else --seed), stray taps, drags, pauses and the back key, a
                           relaunch every 20 minutes of game time with the wall clock jumping
                           meanwhile (minutes to days), and every 6 hours a new player (the
                           store emptied). The second 20 minutes of every hour play in a
                           window (X when DISPLAY is set, else SDL's dummy driver): the taps
                           are its events and it draws one frame in six. An hour or more
                           must reach every panel and scene. After every step: both wallet
                           keys >= 0, only
                           the game's own keys in the store, each of its kind, no visible
                           text without anything to read, nothing logged as an error,
                           something to press within two minutes; at the end the store
                           passes its integrity check. Fails
                           at the first fault with the steps before it; otherwise prints
                           the figures (steps, taps, relaunches, ...)

Addresses (NAME):
  Component.field          the element bound to a field of the live component
                             expect visible LoadingManager.panel_Loading_Out
  Component.field[i]       position i, from 0, of a list field
                             tap PlayManager.iconList_Dress[17]
  @Component.Handler       the visible pressable element whose press runs that handler
                             tap @MainManager.Btn_CloseGoals
  @Component.Handler[i]    the i-th of them in tree order, from 0, when several are
  A/B/C                    an element path from the scene root (World/... or Canvas/...)
                             expect hidden Canvas/Panel_Loading_In
  Name                     an element whose name is unique in the scene and the kept
                           elements (hidden ones count)
                             expect visible Logo
A name that does not resolve fails with what was looked for and what exists instead.

Output: one JSON object a line per command: {"ok":true,"line":N,"cmd":"...",...} with the
command's results, or {"ok":false,"line":N,"cmd":"...","error":"..."} at the first
failure. dump gives, per element: path, name, tag, active (self), activeInTree, its
addresses (Component.field bindings, @handler), components, sprite and tint (#RRGGBBAA),
text, input (a text field's text), pressable, handler, rect [x, y, w, h] in screen pixels
(rounded to 0.01) and children. Output depends only on the script, the options and the
store: the same inputs give the same bytes.

Exit status: 0 when every command passed, 1 at the first failed command (nothing after it
runs), 2 for a script that does not parse (every bad line is reported, nothing runs) or a
bad command line. With --serve: 0 when every command passed, 1 when one failed, 2 when a
line did not parse.

Recordings: bellacove --record FILE.qa writes the player's session as such a script (the
store it started on, a relaunch with the options of the run, then input, pause, resume,
clock and frames N DT lines, and at the end the store as expectations); bellacove-qa
FILE.qa replays it to the same state.

Example:
  # title.qa: a first launch on a Korean device
  expect scene Title
  store get saveLanguage
  expect visible LoadingManager.panel_Loading_Out
  run 1.5
  expect scene Intro

  bellacove-qa --store /tmp/qa.db --device-language Korean title.qa
)";
}

}  // namespace bellacove::qa
