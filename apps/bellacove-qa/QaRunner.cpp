/*
 * Plays parsed commands on a headless game and prints one JSON line for each. run() and serve()
 * hand commands to answer(), which calls execute(), turns an exception into a failed result and
 * prints it; execute() picks a handler that fills the result or throws Failure. Handlers share the
 * log, which is emptied by reading, the index of the last sound looked at, and a renderer that is
 * made on demand and must go before the game it draws. Running frames can destroy elements, so
 * what is reported after them is looked up again by path or copied beforehand.
 */
#include "QaRunner.h"

#include <algorithm>

#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "SoakWindow.h"
#include "engine/Component.h"
#include "engine/Element.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/ScrollList.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextLayout.h"
#include "game/Testing/IsoDateTime.h"
#include "game/Testing/ListTextSizes.h"
#include "game/Testing/QaFinder.h"
#include "game/Testing/QaSoak.h"
#include "game/Testing/TextContrast.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::qa {
namespace {

using Kind = game::qa::QaCommand::Kind;
using engine::Element;
using game::qa::QaFinder;
using Store = platform::PreferencesStore;

/// A command that did not pass; the message says what was expected and what was found.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string kindName(Store::Kind k) {
    switch (k) {
        case Store::Kind::Int:
            return "int";
        case Store::Kind::Float:
            return "float";
        case Store::Kind::Text:
            return "text";
    }
    return "?";
}

// The kind decides which alternative of the variant is read, so the two must agree; std::get
// throws on a mismatch, and answer() would then report that the game failed.
Json valueJson(const Store::Entry& e) {
    switch (e.kind) {
        case Store::Kind::Int:
            return std::get<int32_t>(e.value);
        case Store::Kind::Float:
            return ElementJson::storedFloat(std::get<float>(e.value));
        case Store::Kind::Text:
            return std::get<std::string>(e.value);
    }
    return nullptr;
}

// For error messages. Floats go through valueJson() so that a message shows the same digits as
// store get. Text is quoted, which tells the text "12" from the number 12.
std::string valueText(const Store::Entry& e) {
    switch (e.kind) {
        case Store::Kind::Int:
            return std::to_string(std::get<int32_t>(e.value));
        case Store::Kind::Float:
            return valueJson(e).dump();
        case Store::Kind::Text:
            return inQuotes(std::get<std::string>(e.value));
    }
    return "?";
}

// Looks the key up first, so that an absent key does not cost a reading of the whole store, then
// scans the entries for it. The result is a copy and stays valid when the store is written
// afterwards.
std::optional<Store::Entry> entryOf(const Store& store, const std::string& key) {
    if (!store.hasKey(key)) return std::nullopt;
    for (auto& e : store.entries())
        if (e.key == key) return e;
    return std::nullopt;
}

// The first text an element shows: its own, or its first shown descendant's.
const engine::Text* labelOf(const Element& e) {
    // An element's own text wins, but an empty one is passed over in favour of its children. The
    // search goes depth first in child order and skips hidden branches, so a button whose first
    // child is a hidden badge is named after the label that follows.
    if (const engine::Text* t = e.textPart(); t && !t->text.empty()) return t;
    for (const auto& c : e.children())
        if (!c->destroyed() && c->activeSelf())
            if (const engine::Text* t = labelOf(*c)) return t;
    return nullptr;
}

}  // namespace

// The order matters: the log sink is in place before the game exists, so its first lines are kept;
// the store path is settled before the game is made from the options; and the launch hook is set
// before launch().
QaRunner::QaRunner(QaOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
    // The sink holds this object, so the destructor has to take it down again. The lock guards
    // log_ against takeLog() when a line is logged on another thread.
    engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
        std::lock_guard lock(logMutex_);
        log_.push_back({level, std::string(message)});
    });
    if (!options_.knownTextFaults.empty()) {
        std::ifstream in(options_.knownTextFaults);
        if (!in) throw std::runtime_error("cannot read " + options_.knownTextFaults);
        // Lines are kept whole and later compared as exact keys of file name, language and element
        // joined by tabs, so a stray blank at the end of a line keeps it from matching.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') knownTextFaults_.insert(line);
    }
    if (options_.temporaryStore) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bellacove-qa-XXXXXX").string();
        // mkdtemp creates the folder and replaces the six X characters inside the string itself,
        // so it needs writable characters, and afterwards the pattern holds the real name.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder for the store");
        temporaryDir_ = pattern;
        options_.game.storePath = temporaryDir_ / "store.db";
    }
    game_ = std::make_unique<game::HeadlessGame>(options_.game, options_.startMillis);
    // The copies go into a folder beside the store, named after it: store.db gets store.db.cuts.
    // The store path must be final by now, and the destructor builds the same name to remove the
    // folder.
    if (options_.cutActions) {
        cuts_ = std::make_unique<game::qa::ActionCuts>(
            options_.game.storePath.parent_path() /
            (options_.game.storePath.filename().string() + ".cuts"));
        game_->setLaunchHook([this](game::Game& g) { cuts_->attach(g); });
    }
    game_->launch();
}

// Takes things down in dependency order: the cuts let go of the game while it still exists, the
// renderer goes before the game whose resources it uses, and the log sink goes last of these, so
// that lines logged while the game closes still find log_. The temporary folder is removed once
// the game that had its store open is gone.
QaRunner::~QaRunner() {
    if (cuts_) {
        const auto& f = cuts_->figures();
        std::cerr << "action cuts: " << f.actions << " actions of several writes (largest "
                  << f.largestAction << "), " << f.writes << " writes, " << f.cuts
                  << " cuts opened: " << f.keptBefore << " held the store before the action, "
                  << f.keptAfter << " after it, " << f.faults << " neither\n";
        cuts_->detach();
        // With an error_code, remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program. A folder that cannot be removed is left
        // behind.
        std::error_code ec;
        std::filesystem::remove_all(options_.game.storePath.parent_path() /
                                        (options_.game.storePath.filename().string() + ".cuts"),
                                    ec);
    }
    renderer_.reset();
    game_.reset();
    engine::setLogSink({});
    if (!temporaryDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryDir_, ec);
    }
}

// Stops at the first failed command, since the ones after it were written for a state the game is
// not in. An empty script passes.
int QaRunner::run(const game::qa::QaScript& script) {
    for (const Command& c : script.commands)
        if (!answer(c)) return 1;
    return 0;
}

// Parses and answers a line before it reads the next, so the sender can choose its next command
// from the answer. A line that yields neither a command nor an error prints nothing, which a
// sender waiting for an answer must know.
int QaRunner::serve(std::istream& in) {
    bool failed = false, unparsed = false;
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        game::qa::QaScript one = game::qa::QaScript::parse(line);
        for (const auto& e : one.errors) {
            unparsed = true;
            print(Json{{"ok", false}, {"line", lineNo}, {"error", e.message}});
        }
        for (Command& c : one.commands) {
            // Each line is parsed as a script of its own, so the parser's line number says nothing
            // about the session; the running count replaces it.
            c.line = lineNo;
            // The operator does not short-circuit, so the command runs even after an earlier one
            // has failed.
            failed |= !answer(c);
        }
    }
    // A line that did not parse outweighs a failed command: a session with both ends with 2.
    return unparsed ? 2 : failed ? 1 : 0;
}

// Prints compactly on one line. Bytes that are not valid UTF-8 are replaced, where the default
// handler would throw and the command would get no answer. The flush matters to a program that
// waits for this line before it sends more.
void QaRunner::print(const Json& result) {
    out_ << result.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n" << std::flush;
}

// The one place where a command's outcome is settled. What a handler had filled in before it threw
// is lost, so a failed answer holds the error and perhaps the log, but no partial results.
bool QaRunner::answer(const Command& c) {
    Json result;
    try {
        result = execute(c);
    } catch (const Failure& f) {
        // Failure derives from std::runtime_error, so it has to be caught before std::exception;
        // in the other order a failed expectation would read as "the game failed".
        result = Json{
            {"ok", false}, {"line", c.line}, {"cmd", Command::name(c.kind)}, {"error", f.what()}};
    } catch (const std::exception& e) {
        // The game itself threw past its own guards: report it as this command's failure.
        result = Json{{"ok", false},
                      {"line", c.line},
                      {"cmd", Command::name(c.kind)},
                      {"error", std::string("the game failed: ") + e.what()}};
    }
    // The fault count grows over the whole run, so it is compared with the count last reported.
    // With 2 reported and 3 found, this command fails, and the message lists the faults held so
    // far. A command that has failed already keeps its own error, and the new fault is then
    // charged to the next command that passes.
    if (cuts_ && cuts_->figures().faults > cutFaultsReported_ && result.value("ok", false)) {
        cutFaultsReported_ = cuts_->figures().faults;
        std::string faults;
        for (const auto& f : cuts_->faults()) faults += (faults.empty() ? "" : "; ") + f;
        result = Json{{"ok", false},
                      {"line", c.line},
                      {"cmd", Command::name(c.kind)},
                      {"error", "a kill in this command's actions keeps half of one: " + faults}};
    }
    bool ok = result.value("ok", false);
    // The pending lines are taken out of the log here, so a later log command does not show them a
    // second time.
    if (!ok) {
        // What the game logged on the way is often the reason.
        auto pending = takeLog();
        if (!pending.empty()) {
            Json lines = Json::array();
            for (auto& l : pending)
                lines.push_back(Json{{"level", engine::toString(l.level)}, {"message", l.message}});
            result["log"] = std::move(lines);
        }
    }
    print(result);
    return ok;
}

// Swaps the list for an empty one under the lock, so a line is handed out once and a line logged
// meanwhile lands in the new list.
std::vector<QaRunner::LogLine> QaRunner::takeLog() {
    std::lock_guard lock(logMutex_);
    return std::exchange(log_, {});
}

// Printed in UTC whatever the device's zone, so that clock readings before and after a relaunch
// into another zone can be compared.
std::string QaRunner::clockText() {
    return game::qa::IsoDateTime::formatUtc(game_->clock().nowMillis());
}

// Turns a failed lookup into a failed command, with the finder's explanation as the message. The
// reference lasts as long as the element does, which a single frame may end.
Element& QaRunner::resolve(const game::qa::QaAddress& address) {
    QaFinder::Result r = QaFinder(host()).find(address);
    if (!r.element) throw Failure(r.error);
    return *r.element;
}

// Starts from a passing result and lets the case add its fields; a case that cannot keep that
// promise throws. The switch has no default, so a new kind without a case would pass without doing
// anything.
Json QaRunner::execute(const Command& c) {
    Json j{{"ok", true}, {"line", c.line}, {"cmd", Command::name(c.kind)}};
    switch (c.kind) {
        case Kind::Run:
        case Kind::Frames: {
            // Seconds are rounded to the nearest whole frame: run 1.5 gives 90 frames, 0.01 gives
            // 0.6 and so one frame, 0.001 gives none. The answer repeats the seconds as asked, and
            // its frame count shows what was played.
            long long n = c.kind == Kind::Run ? std::llround(c.seconds * 60.0) : c.frames;
            if (c.frameSeconds > 0) {
                // As the window plays a frame: the wall clock moves by the step, the host
                // steps, and the frame is laid out for drawing.
                for (long long i = 0; i < n; ++i) {
                    game_->clock().advance(c.frameSeconds);
                    host().step(c.frameSeconds);
                    host().layout();
                }
                j["step"] = c.frameSeconds;
            } else {
                frames(n);
            }
            if (c.kind == Kind::Run) j["seconds"] = c.seconds;
            j["frames"] = n;
            j["scene"] = host().sceneName();
            j["clock"] = clockText();
            break;
        }
        case Kind::ClockAdvance:
            // Moves the wall clock and runs no frame, so the game first sees the new time in the
            // next command that runs frames. Negative seconds turn it back.
            game_->clock().advance(c.seconds);
            j["seconds"] = c.seconds;
            j["clock"] = clockText();
            break;
        case Kind::ClockSet:
            // Uses the zone of the current launch, which a relaunch may have changed, for a time
            // written without an offset.
            game_->clock().set(c.time.toEpochMillis(options_.game.timeZone));
            j["clock"] = clockText();
            break;
        case Kind::Tap:
            tap(c, j);
            break;
        case Kind::Drag:
            drag(c, j);
            break;
        case Kind::Scroll:
            scroll(c, j);
            break;
        case Kind::Reveal:
            reveal(c, j);
            break;
        case Kind::Type:
            type(c, j);
            break;
        case Kind::Input:
            input(c, j);
            break;
        case Kind::StoreClear:
            game_->game().store().deleteAll();
            j["entries"] = game_->game().store().entries().size();
            break;
        case Kind::Pause:
        case Kind::Resume:
            host().notifyPause(c.kind == Kind::Pause);
            j["paused"] = host().paused();
            break;
        case Kind::Relaunch:
            // Bad options throw here, while the old game still runs untouched. After the launch
            // the sound index moves to the end of the event list, so neither earlier effects nor
            // those of the launch itself answer a later sounds command.
            relaunchOptions(c, j);
            renderer_.reset();  // it draws with the old game's resources
            game_->relaunch();
            soundsSeen_ = game_->audio().events().size();
            j["scene"] = host().sceneName();
            break;
        case Kind::ExpectScene:
            if (host().sceneName() != c.text)
                throw Failure("expected scene " + c.text + ", found " + host().sceneName());
            j["scene"] = c.text;
            break;
        case Kind::ExpectVisible:
            expectVisibility(c, true, j);
            break;
        case Kind::ExpectHidden:
            expectVisibility(c, false, j);
            break;
        case Kind::ExpectText:
            expectText(c, j);
            break;
        case Kind::ExpectSprite:
            expectSprite(c, j);
            break;
        case Kind::ExpectStore:
            expectStore(c, j);
            break;
        case Kind::StoreGet:
            storeGet(c, j);
            break;
        case Kind::StoreSet:
            storeSet(c, j);
            break;
        case Kind::StoreDump:
            storeDump(j);
            break;
        case Kind::Dump:
            dump(c, j);
            break;
        case Kind::Pressable:
            pressable(j);
            break;
        case Kind::Shot:
            shot(c, j);
            break;
        case Kind::Soak:
            soak(c, j);
            break;
        case Kind::Sounds: {
            // Effects played since the last `sounds` (or the start), in order; music as it is now.
            Json played = Json::array();
            const auto& events = game_->audio().events();
            // soundsSeen_ counts events of every kind, not effects: at 4 with 7 events, it looks
            // at numbers 4, 5 and 6, reports the effects among them and moves to 7. expect sound
            // shares this index, so effects reported here no longer satisfy it.
            for (size_t i = soundsSeen_; i < events.size(); ++i)
                if (events[i].kind == engine::RecordingAudio::Event::Effect)
                    played.push_back(events[i].path);
            soundsSeen_ = events.size();
            j["effects"] = std::move(played);
            j["music"] =
                game_->audio().musicPlaying() ? Json(game_->audio().music()) : Json(nullptr);
            break;
        }
        case Kind::ExpectSound: {
            // Played since the last `sounds` or `expect sound`; consumes what it looked at.
            const auto& events = game_->audio().events();
            std::vector<std::string> played;
            for (size_t i = soundsSeen_; i < events.size(); ++i)
                if (events[i].kind == engine::RecordingAudio::Event::Effect)
                    played.push_back(events[i].path);
            // Moved on before the comparison, so a failed check uses up its effects too. In a
            // served session, asking again finds only what has played since.
            soundsSeen_ = events.size();
            if (std::find(played.begin(), played.end(), c.text) == played.end()) {
                std::string found;
                for (auto& p : played) found += (found.empty() ? "" : ", ") + p;
                throw Failure("expected sound " + c.text + " since the last check, found " +
                              (found.empty() ? "none" : found));
            }
            j["sound"] = c.text;
            break;
        }
        case Kind::ExpectMusic: {
            bool on = game_->audio().musicPlaying();
            if (on != (c.text == "on"))
                throw Failure(std::string("expected music ") + c.text + ", found " +
                              (on ? "on (" + game_->audio().music() + ")" : "off"));
            j["music"] = on ? Json(game_->audio().music()) : Json(nullptr);
            break;
        }
        case Kind::Log: {
            Json lines = Json::array();
            for (auto& l : takeLog())
                lines.push_back(Json{{"level", engine::toString(l.level)}, {"message", l.message}});
            j["lines"] = std::move(lines);
            break;
        }
    }
    return j;
}

// The element returned is the one that will take the press, and it can differ from the target: for
// a label inside a button it is the button. When the press would not reach the target, the
// finder's message becomes the failure.
Element& QaRunner::pressTarget(Element& target, engine::Vec2 p, const std::string& name,
                               const char* action) {
    QaFinder::Result r = QaFinder(host()).pressTarget(target, p, name, action);
    if (!r.element) throw Failure(r.error);
    return *r.element;
}

// Reads positions after a layout, because the elements may have moved since the last one, then
// presses and releases through the host's own input path rather than calling the handler.
void QaRunner::tap(const Command& c, Json& j) {
    Element& e = resolve(*c.address);
    const std::string& name = c.address->text;
    host().layout();
    // A hidden element is left to pressTarget(), whose message explains more; this one is for an
    // element that is shown but has nothing to touch.
    if (e.activeInTree() && (e.screenRect.w <= 0 || e.screenRect.h <= 0))
        throw Failure("cannot tap " + name + ": it has no area on screen");
    // Half scrolled out of its list, it is tapped on the half that shows.
    engine::RectF seen = engine::visibleRect(e);
    // An element from y 100 to 200 in a list that ends at 140 is pressed at 120, where its own
    // centre at 150 would miss it. When nothing of it shows, its own centre is used and
    // pressTarget() gives the reason for the failure.
    engine::Vec2 p = seen.w > 0 && seen.h > 0 ? seen.center() : e.screenRect.center();
    Element& pressed = pressTarget(e, p, name, "tap");
    // What the answer says about the pressed element is copied before the press, since its handler
    // may close the panel or change the scene and take the element with it.
    std::string pressedPath = pressed.path();
    const engine::Button* b = pressed.buttonPart();
    j["name"] = name;
    j["path"] = e.path();
    j["at"] = ElementJson::point(p);
    j["pressed"] = pressedPath;
    j["handler"] = b && !b->handlerComponent.empty()
                       ? Json(b->handlerComponent + "." + b->handlerName)
                       : Json(nullptr);
    j["pressable"] = b && b->pressable;
    // One frame between the events, as a finger needs at least one.
    host().pointerDown(p);
    frames(1);
    host().pointerUp(p);
    frames(1);
    j["scene"] = host().sceneName();
}

// Checks that the starting point reaches NAME, then plays the press, the moves and the release
// with a frame after each, so a drag of 10 steps takes 12 frames.
void QaRunner::drag(const Command& c, Json& j) {
    Element& e = resolve(*c.address);
    const std::string& name = c.address->text;
    host().layout();
    engine::Vec2 from{c.x1, c.y1}, to{c.x2, c.y2};
    Element& pressed = pressTarget(e, from, name, "drag");
    std::string path = pressed.path();
    host().pointerDown(from);
    frames(1);
    for (int i = 1; i <= c.steps; ++i) {
        // Positions are worked out from the start each time, so no error adds up and the last move
        // lands on the end point: from x 100 to 200 in 10 steps goes 110, 120 and on to 200.
        float t = static_cast<float>(i) / static_cast<float>(c.steps);
        host().pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frames(1);
    }
    host().pointerUp(to);
    frames(1);
    j["name"] = name;
    j["pressed"] = path;
    j["from"] = ElementJson::point(from);
    j["to"] = ElementJson::point(to);
    j["steps"] = c.steps;
    host().layout();
    // The dragged element may have been moved, rebuilt or removed. It is looked up by its old
    // path, and the rectangle is left out when nothing is there any more.
    if (Element* after = host().find(path)) j["rect"] = ElementJson::rect(after->screenRect);
    j["scene"] = host().sceneName();
}

Element& QaRunner::listOf(Element& e, const std::string& name) {
    Element* list = engine::scrollViewOf(e);
    if (!list) throw Failure(name + " is in no scrolling list");
    return *list;
}

// Works by a finger's drag, so the list's own slop, friction and end stops take part, and the
// distance scrolled may differ from the one asked. That is why the answer gives the offset before
// and after.
void QaRunner::scroll(const Command& c, Json& j) {
    const std::string& name = c.address->text;
    Element& list = listOf(resolve(*c.address), name);
    if (!list.activeInTree()) throw Failure("cannot scroll " + name + ": it is hidden");
    host().layout();
    // A finger drags the list from its middle the other way, rests so it does not coast,
    // lets go and waits for the list to settle.
    engine::Vec2 from = engine::visibleRect(list).center();
    // The finger moves against the scroll: scroll NAME 0 300 from (540, 960) drags up to (540,
    // 660), and the list moves on towards its end.
    engine::Vec2 to{from.x - c.x1, from.y - c.y1};
    float before = engine::scrollOffset(list);
    constexpr int kSteps = 10;
    host().pointerDown(from);
    frames(1);
    for (int i = 1; i <= kSteps; ++i) {
        float t = static_cast<float>(i) / kSteps;
        host().pointerMove({from.x - c.x1 * t, from.y - c.y1 * t});
        frames(1);
    }
    frames(8);
    host().pointerUp(to);
    // A list pulled past an end springs back, so it counts as settled when its velocity is 0 and
    // its offset lies between 0 and the largest one. The wait is capped at 240 frames, 4 seconds
    // of game time, so a list that keeps moving cannot hang the run; the offset at that moment is
    // then reported.
    for (int i = 0;
         i < 240 && (list.scrollPart()->velocity != 0 || engine::scrollOffset(list) < 0 ||
                     engine::scrollOffset(list) > engine::maxScrollOffset(list));
         ++i)
        frames(1);
    j["name"] = name;
    j["list"] = list.path();
    j["from"] = before;
    j["offset"] = engine::scrollOffset(list);
    j["max"] = engine::maxScrollOffset(list);
}

// Unlike scroll, it asks the host to bring the element into view and plays no drag of its own. The
// element must be shown, and a frame runs before the offset and the rectangle are read.
void QaRunner::reveal(const Command& c, Json& j) {
    const std::string& name = c.address->text;
    Element& e = resolve(*c.address);
    Element& list = listOf(e, name);
    if (!e.activeInTree()) throw Failure("cannot reveal " + name + ": it is hidden");
    if (!host().reveal(e))
        throw Failure("cannot reveal " + name + ": its list cannot scroll it wholly into view");
    frames(1);
    j["name"] = name;
    j["list"] = list.path();
    j["offset"] = engine::scrollOffset(list);
    j["rect"] = ElementJson::rect(e.screenRect);
}

void QaRunner::type(const Command& c, Json& j) {
    Element* field = host().focusedInput();
    if (!field || field->destroyed())
        throw Failure("cannot type: no text field has focus (tap one first)");
    std::string path = field->path();
    std::string run;
    // Ordinary characters are gathered and sent as one piece of text, and sent off before a key so
    // that the order holds: "ab", a backspace and "c" arrive as the text "ab", the key, then the
    // text "c". Splitting at these two control bytes cannot cut a UTF-8 character, since they
    // never occur inside a longer one.
    auto flush = [&] {
        if (!run.empty()) host().textInput(std::exchange(run, {}));
    };
    for (char ch : c.text) {
        if (ch == '\n') {
            flush();
            host().keyReturn();
        } else if (ch == '\b') {
            flush();
            host().keyBackspace();
        } else {
            run += ch;
        }
    }
    flush();
    frames(1);
    j["path"] = path;
    // Return may end the edit or close the panel that holds the field, so the field is looked up
    // again. If it is gone, the answer has no text, and focused is false.
    Element* after = host().find(path);
    if (after && after->textInputPart()) j["text"] = after->textInputPart()->text;
    j["focused"] = after && host().focusedInput() == after;
}

// Hands the event to the host and runs no frame, so several events can be queued for the same
// frame as a window would deliver them. The script has to run frames itself before it checks their
// effect.
void QaRunner::input(const Command& c, Json& j) {
    using Input = Command::InputKind;
    engine::Vec2 p{c.x1, c.y1};
    switch (c.input) {
        case Input::Down:
            host().pointerDown(p);
            break;
        case Input::Move:
            host().pointerMove(p);
            break;
        case Input::Up:
            host().pointerUp(p);
            break;
        case Input::Wheel:
            host().pointerWheel(p, {c.x2, c.y2});
            break;
        case Input::Text:
            host().textInput(c.text);
            break;
        case Input::Compose:
            host().textEditing(c.text);
            break;
        case Input::Backspace:
            host().keyBackspace();
            break;
        case Input::Return:
            host().keyReturn();
            break;
        case Input::Escape:
            host().keyEscape();
            break;
        case Input::Resize:
            // Here the two numbers are a size and not a position, so the case returns before the
            // position is added to the answer.
            host().setScreenSize(p);
            j["screen"] = ElementJson::point(p);
            return;
    }
    if (c.input == Input::Text || c.input == Input::Compose) j["text"] = c.text;
    // What remains after this test is down, move, up and wheel, the events that have a place on
    // the screen.
    if (c.input != Input::Text && c.input != Input::Compose && c.input != Input::Backspace &&
        c.input != Input::Return && c.input != Input::Escape)
        j["at"] = ElementJson::point(p);
}

// Works on a copy of the options and takes it over only after the checks have passed, so a failed
// relaunch changes nothing. The copy keeps the store path, a temporary one included, which lets
// the new launch find the old store.
void QaRunner::relaunchOptions(const Command& c, Json& j) {
    if (c.options.empty()) return;
    QaOptions next = options_;
    bool clock = false;
    for (size_t i = 0; i + 1 < c.options.size(); i += 2) {
        if (auto why = next.setLaunchOption(c.options[i], c.options[i + 1])) throw Failure(*why);
        // A new zone also changes which instant the clock text means, and resolving it is what
        // tests the zone's name, so either option calls for it.
        clock |= c.options[i] == "--clock" || c.options[i] == "--time-zone";
    }
    if (clock)
        if (auto why = next.resolveClock()) throw Failure(*why);
    // Checked before anything changes: a bad option leaves the game as it was.
    try {
        platform::Culture check(next.game.culture, next.game.timeZone);
    } catch (const std::exception& e) {
        throw Failure(std::string("relaunch: ") + e.what());
    }
    // The running clock is set only for an explicit --clock. With a new zone alone the time goes
    // on from where it was and is merely read in another zone, as on a device that has travelled.
    bool clockGiven = std::find(c.options.begin(), c.options.end(), "--clock") != c.options.end();
    options_ = std::move(next);
    game_->options() = options_.game;
    if (clockGiven) game_->clock().set(options_.startMillis);
    j["options"] = c.options;
}

// Being hidden is not the same as being absent: apart from the handler form, the name has to
// resolve first, so a misspelt name fails instead of passing as hidden.
void QaRunner::expectVisibility(const Command& c, bool visible, Json& j) {
    const auto& a = *c.address;
    j["name"] = a.text;
    if (!visible && a.form == game::qa::QaAddress::Form::Handler) {
        QaFinder finder(host());
        // A mistyped handler must not pass as hidden: some button has to run it.
        if (!finder.anyButtonRuns(a.component, a.member)) throw Failure(finder.find(a).error);
        // The index says how many visible buttons may remain: @A.B[1] passes with none or one and
        // fails with two, because then the button at position 1 exists. Without an index, one is
        // enough to fail.
        size_t n = finder.handlerElements(a.component, a.member).size();
        size_t wanted = a.index.value_or(0);
        if (n > wanted)
            throw Failure("expected hidden " + a.text + ", found " + std::to_string(n) +
                          " visible pressable element" + (n == 1 ? "" : "s") + " running " +
                          a.component + "." + a.member);
        j["count"] = n;
        return;
    }
    Element& e = resolve(a);
    j["path"] = e.path();
    bool shown = e.activeInTree();
    if (visible && !shown)
        throw Failure("expected visible " + a.text + ", found hidden (" + QaFinder::hiddenBy(e) +
                      " is inactive)");
    if (!visible && shown) throw Failure("expected hidden " + a.text + ", found visible");
}

// For a text field the typed text is compared, even when the element has a text part as well.
void QaRunner::expectText(const Command& c, Json& j) {
    Element& e = resolve(*c.address);
    const std::string& name = c.address->text;
    std::string actual;
    if (const engine::TextInput* in = e.textInputPart())
        actual = in->text;
    else if (const engine::Text* t = e.textPart())
        actual = t->text;
    else
        throw Failure("expected text " + inQuotes(c.text) + " on " + name + ", but it has no text");
    j["name"] = name;
    j["path"] = e.path();
    if (actual == c.text) {
        j["text"] = actual;
        return;
    }
    // The raw text was tried first, so a script can insist on the tags; this second comparison
    // accepts the text as a player reads it, and the answer then gives both forms.
    std::string plain = engine::plainText(actual);
    if (plain == c.text) {
        j["text"] = actual;
        j["plain"] = plain;
        return;
    }
    throw Failure("expected text " + inQuotes(c.text) + " on " + name + ", found " +
                  inQuotes(actual) +
                  (plain != actual ? " (without tags: " + inQuotes(plain) + ")" : ""));
}

void QaRunner::expectSprite(const Command& c, Json& j) {
    Element& e = resolve(*c.address);
    const std::string& name = c.address->text;
    const engine::Sprite* s = e.spritePart();
    if (!s) throw Failure("expected sprite " + c.text + " on " + name + ", but it has no sprite");
    if (s->path != c.text)
        throw Failure("expected sprite " + c.text + " on " + name + ", found " +
                      (s->path.empty() ? std::string("no picture") : s->path));
    j["name"] = name;
    j["path"] = e.path();
    j["sprite"] = s->path;
}

// The expected value comes as text and is read as the kind found in the store, so the script does
// not name a kind. The answer reports it, along with the stored value.
void QaRunner::expectStore(const Command& c, Json& j) {
    auto entry = entryOf(game_->game().store(), c.text);
    j["key"] = c.text;
    if (c.expectAbsent) {
        if (entry)
            throw Failure("expected store " + c.text + " absent, found " + valueText(*entry) +
                          " (" + kindName(entry->kind) + ")");
        j["kind"] = nullptr;
        return;
    }
    if (!entry) throw Failure("expected store " + c.text + " = " + c.value + ", found no such key");
    bool same = false;
    switch (entry->kind) {
        case Store::Kind::Int: {
            int32_t v = 0;
            // The whole word must be a number that fits: "12" equals a stored 12, while "12.0"
            // stops at the point and fails.
            auto [end, ec] = std::from_chars(c.value.data(), c.value.data() + c.value.size(), v);
            same = ec == std::errc() && end == c.value.data() + c.value.size() &&
                   v == std::get<int32_t>(entry->value);
            break;
        }
        case Store::Kind::Float: {
            float v = 0;
            // The text is read as a float, not a double, so "0.1" gives the very value that 0.1f
            // has in the store and an exact comparison works.
            auto [end, ec] = std::from_chars(c.value.data(), c.value.data() + c.value.size(), v);
            same = ec == std::errc() && end == c.value.data() + c.value.size() &&
                   v == std::get<float>(entry->value);
            break;
        }
        case Store::Kind::Text:
            same = c.value == std::get<std::string>(entry->value);
            break;
    }
    if (!same)
        throw Failure("expected store " + c.text + " = " + c.value + ", found " +
                      valueText(*entry) + " (" + kindName(entry->kind) + ")");
    j["kind"] = kindName(entry->kind);
    j["value"] = valueJson(*entry);
}

// An absent key is no failure here: kind and value are both null, and a script that wants to
// insist on absence uses expect store.
void QaRunner::storeGet(const Command& c, Json& j) {
    auto entry = entryOf(game_->game().store(), c.text);
    j["key"] = c.text;
    j["kind"] = entry ? Json(kindName(entry->kind)) : Json(nullptr);
    j["value"] = entry ? valueJson(*entry) : Json(nullptr);
}

void QaRunner::storeSet(const Command& c, Json& j) {
    Store& store = game_->game().store();
    switch (c.valueKind) {
        case Command::ValueKind::Int:
            store.setInt(c.text, std::stoi(c.value));
            break;
        case Command::ValueKind::Float: {
            float v = 0;
            std::from_chars(c.value.data(), c.value.data() + c.value.size(),
                            v);  // checked when parsed
            store.setFloat(c.text, v);
            break;
        }
        case Command::ValueKind::Text:
            store.setString(c.text, c.value);
            break;
    }
    // Answers with what is read back from the store, so the script sees the value as kept and not
    // as sent.
    storeGet(c, j);
}

void QaRunner::storeDump(Json& j) {
    Json entries = Json::array();
    for (const auto& e : game_->game().store().entries())
        entries.push_back(
            Json{{"key", e.key}, {"kind", kindName(e.kind)}, {"value", valueJson(e)}});
    j["entries"] = std::move(entries);
}

// Lays out first so that the rectangles are current, and builds the address index once for the
// whole output, as element() looks up each element in it.
void QaRunner::dump(const Command& c, Json& j) {
    host().layout();
    QaFinder finder(host());
    auto addresses = finder.addressIndex();
    j["scene"] = host().sceneName();
    if (c.address) {
        Element& e = resolve(*c.address);
        j["name"] = c.address->text;
        j["element"] = ElementJson::element(e, addresses, true);
        return;
    }
    Json tree = Json::array();
    // Before a scene is loaded there is none, and the list stays empty.
    if (engine::Scene* s = host().scene())
        for (const auto& top : s->root().children())
            tree.push_back(ElementJson::element(*top, addresses, true));
    j["elements"] = std::move(tree);
    Json kept = Json::array();
    // Elements kept across scenes sit one level deeper: the children of the persistent root are
    // passed over, and what they hold is listed.
    for (const auto& top : host().persistent().root().children())
        for (const auto& e : top->children())
            if (!e->destroyed()) kept.push_back(ElementJson::element(*e, addresses, true));
    j["kept"] = std::move(kept);
}

void QaRunner::pressable(Json& j) {
    QaFinder finder(host());
    std::vector<Element*> list = host().pressableElements();  // lays out first
    auto addresses = finder.addressIndex();
    Json out = Json::array();
    for (Element* e : list) {
        Json item{{"path", e->path()}, {"name", e->name()}};
        if (auto it = addresses.find(e); it != addresses.end()) item["addresses"] = it->second;
        if (const engine::Button* b = e->buttonPart(); b && !b->handlerComponent.empty())
            item["handler"] = b->handlerComponent + "." + b->handlerName;
        if (const engine::Text* t = labelOf(*e)) item["label"] = engine::plainText(t->text);
        item["rect"] = ElementJson::rect(e->screenRect);
        // Reachable means that a hit at the centre lands on this very element. If something else
        // takes it, coveredBy names that; null there means that nothing takes a press at that
        // point.
        Element* hit = host().hitTest(e->screenRect.center());
        item["reachable"] = hit == e;
        if (hit != e) item["coveredBy"] = hit ? Json(hit->path()) : Json(nullptr);
        out.push_back(std::move(item));
    }
    j["elements"] = std::move(out);
}

// The frame is captured once as a draw list, and both the picture and the text check work from it,
// so they cannot disagree.
void QaRunner::shot(const Command& c, Json& j) {
    engine::DrawList frame = host().buildDrawList();
    // Made at the first shot, since many scripts take none. Relaunch and soak drop the renderer,
    // but the fonts are shared and outlive it, so they need no second loading.
    if (!renderer_) {
        if (!fonts_) fonts_ = std::make_shared<engine::sdl::FontSet>();
        renderer_ = std::make_unique<engine::sdl::HeadlessRenderer>(
            game_->game().resources(), frame.width, frame.height, fonts_);
    }
    renderer_->render(frame);
    // Saved before the text check, which draws other frames on the same surface. A shot that fails
    // the check therefore still leaves its picture for the tester to look at.
    if (!renderer_->savePng(c.text))
        throw Failure("cannot write the screenshot " + c.text + " (see the log)");
    if (options_.checkText) checkTexts(frame, c.text, j);
    j["file"] = c.text;
    j["width"] = frame.width;
    j["height"] = frame.height;
}

namespace {

// The colour the contrast check draws the i-th text in: one no picture is likely to hold.
uint32_t markOf(size_t i) {
    // Red is full, green holds the low 8 bits of the index and blue counts the groups of 256 from
    // 3: text 0 gets FF0003, text 1 FF0103, text 256 FF0004. The colours differ for the first
    // 64000 texts and then repeat.
    return 0xFFFF0000u | (static_cast<uint32_t>(i & 0xFF) << 8) | (3 + (i >> 8) % 250);
}

// Copies row by row because a surface's rows may be padded: pitch is the distance between rows in
// bytes and can exceed the 4 bytes per pixel that are wanted.
std::vector<uint32_t> pixelsOf(const SDL_Surface* s) {
    std::vector<uint32_t> out(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(s->w)],
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    return out;
}

std::string hex(engine::Color c) {
    char out[8];
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

// Decides which texts get a mark and a place in the result. checkTexts() pairs that result by
// index with the renderer's own list of texts, so this test has to select the same texts in the
// same order.
bool drawsText(const engine::DrawText& t, const engine::DrawList& frame) {
    const engine::RectF& r = t.rect;
    return t.opacity > 0 && !t.runs.empty() && r.x < frame.width && r.y < frame.height &&
           r.x + r.w > 0 && r.y + r.h > 0;
}

}  // namespace

std::vector<std::vector<engine::Color>> QaRunner::pixelsBehindTexts(const engine::DrawList& frame) {
    // Drawn once without its texts, the frame shows what is behind them; drawn once more with
    // each text opaque in a colour of its own, it shows which pixels are that text's letters
    // (a letter's fully covered pixels; what is drawn over a text hides them, as it should).
    engine::DrawList behind = frame;
    std::erase_if(behind.commands, [](const engine::DrawCommand& c) {
        return std::holds_alternative<engine::DrawText>(c);
    });
    engine::DrawList marked = frame;
    std::vector<engine::RectF> rects;
    for (auto& command : marked.commands)
        if (auto* t = std::get_if<engine::DrawText>(&command); t && drawsText(*t, frame)) {
            // The number of rectangles so far is this text's index, so the mark can be worked out
            // again from the index when the pixels are searched.
            uint32_t mark = markOf(rects.size());
            engine::Color c =
                engine::Color::fromRgba8((mark >> 16) & 0xFF, (mark >> 8) & 0xFF, mark & 0xFF);
            for (auto& run : t->runs) run.color = c;
            // Full opacity keeps the mark from mixing with what is behind it, and without its
            // outline the text leaves no second colour around the letters.
            t->opacity = 1;
            t->outline.a = 0;
            rects.push_back(t->clip ? t->rect.intersection(*t->clip) : t->rect);
        }
    renderer_->render(behind);
    // Both frames are drawn on one surface, so the first has to be copied out before the second is
    // drawn over it.
    const std::vector<uint32_t> under = pixelsOf(renderer_->surface());
    renderer_->render(marked);
    const std::vector<uint32_t> letters = pixelsOf(renderer_->surface());
    const int w = frame.width;
    const int h = frame.height;
    std::vector<std::vector<engine::Color>> out(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        const engine::RectF& r = rects[i];
        // Widened to whole pixels and then cut to the frame: x 10.4 with width 20.2 covers columns
        // 10 to 30, and the loop ends before 31.
        int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
        int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
        int x1 = std::min(w, static_cast<int>(std::ceil(r.x + r.w)));
        int y1 = std::min(h, static_cast<int>(std::ceil(r.y + r.h)));
        const uint32_t mark = markOf(i);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                size_t at =
                    static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                // Alpha is forced to opaque so that the colour alone decides. A letter's soft edge
                // is a mixture and does not equal the mark, so it is left out. A text covered
                // completely yields an empty list.
                if ((letters[at] | 0xFF000000u) != mark) continue;
                uint32_t p = under[at];
                out[i].push_back(
                    engine::Color::fromRgba8((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
    }
    return out;
}

// Gathers the faults of the whole frame before it fails, so one shot reports them together.
// Besides each text's fit and contrast, it compares sizes within lists and looks for texts that
// show nothing.
void QaRunner::checkTexts(const engine::DrawList& frame, const std::string& screen, Json& j) {
    engine::sdl::SdlRenderer& sdl = renderer_->sdlRenderer();
    std::string shotName = std::filesystem::path(screen).filename().string();
    std::vector<std::string> faults;
    int checked = 0;
    int known = 0;
    game::qa::ListTextSizes listSizes;
    std::string language;
    const std::vector<engine::DrawText> texts = sdl.textsAsDrawn(frame);
    const std::vector<std::vector<engine::Color>> behind = pixelsBehindTexts(frame);
    // 21 to 1, black on white, is the highest ratio there is, so a text below it takes over as the
    // lowest.
    double lowest = 21;
    std::string lowestAt;
    for (size_t index = 0; index < texts.size(); ++index) {
        const engine::DrawText& t = texts[index];
        engine::sdl::TextLayout layout = sdl.text().layoutOf(t);
        if (!layout.fonts()) continue;
        ++checked;
        std::string element = t.source ? t.source->path() : std::string("?");
        if (t.source) listSizes.add(*t.source, layout.px());
        language = t.language;
        std::string why;
        // Contrast: each colour of the text against the pixels behind its letters; a rim
        // (an opaque outline) is what is behind the letters where it is drawn.
        const float scale = host().canvasScale();
        // The limit for large text is judged in canvas units, not screen pixels: letters of 48 px
        // at a scale of 1.5 count as 32. A scale of 0 gives size 0 instead of a division by zero.
        const float referencePx = scale > 0 ? static_cast<float>(layout.px()) / scale : 0;
        const double needed = game::qa::requiredContrast(referencePx, t.bold);
        std::optional<std::pair<game::qa::InkContrast, engine::Color>> worst;
        for (const auto& run : t.runs) {
            engine::Color ink = run.color;
            ink.a *= t.opacity;
            // A run that is transparent, or a text with no letter pixels on screen, has no
            // contrast to measure and cannot fail on it.
            if (!(ink.a > 0) || index >= behind.size() || behind[index].empty()) continue;
            game::qa::InkContrast c = game::qa::inkContrast(ink, behind[index]);
            // White letters on a pale picture can still be read with a dark rim. When the outline
            // is at least half opaque, the better of the two ratios counts, so a rim can rescue a
            // text but never makes it fail.
            if (t.outline.a >= 0.5f) {
                double rim = game::qa::contrastRatio(run.color, t.outline);
                if (rim > c.ratio) c = {rim, t.outline};
            }
            // A text is as readable as its least readable run, so the lowest ratio among its
            // colours is the one judged.
            if (!worst || c.ratio < worst->first.ratio) worst = std::make_pair(c, run.color);
        }
        if (worst && worst->first.ratio < lowest) {
            lowest = worst->first.ratio;
            lowestAt = element;
        }
        // A name breaks only where it is wider than its line at the readable size.
        int readable =
            std::max(static_cast<int>(std::lround(t.minFontPx)), engine::sdl::TextLayout::kMinPx);
        // The first fault found is the one reported, with fit ahead of contrast. The half pixel
        // allows for whole font sizes: for a readable size of 20.4, a text at 20 px passes and one
        // at 19 px fails.
        if (layout.brokeWord())
            why = "a word breaks inside";
        else if (layout.brokeName() && layout.px() > readable)
            why = "a name breaks inside";
        else if (!layout.fits())
            why = "overflows its element";
        else if (layout.px() + 0.5f < t.minFontPx)
            why = "shrinks to " + std::to_string(layout.px()) + " px, below the readable " +
                  std::to_string(static_cast<int>(std::lround(t.minFontPx))) + " px";
        else if (worst && worst->first.ratio < needed) {
            char ratio[64];
            std::snprintf(ratio, sizeof ratio, "%.2f:1, below %.1f:1", worst->first.ratio, needed);
            why = "contrast " + std::string(ratio) + " (ink " + hex(worst->second) + " on " +
                  hex(worst->first.behind) + ")";
        }
        if (why.empty()) continue;
        // The key leaves out the kind of fault, so a listed text is excused from whatever this
        // chain found. It is counted, which lets the answer show how many were let pass.
        if (knownTextFaults_.contains(shotName + '\t' + t.language + '\t' + element)) {
            ++known;
            continue;
        }
        std::string text;
        for (const auto& run : t.runs) text += run.text;
        faults.push_back(shotName + ", " + t.language + ", " + element + ": \"" + text + "\" " +
                         why);
    }
    // Texts of one kind in one list share one size, whatever each needs alone.
    for (const auto& m : listSizes.mismatches()) {
        // A list has no single element to name, so the key holds the kind of text in the list's
        // place. The language is that of the last text checked in this frame.
        if (knownTextFaults_.contains(shotName + '\t' + language + '\t' + m.kind)) {
            ++known;
            continue;
        }
        faults.push_back(shotName + ", " + language + ", " + m.kind +
                         ": texts of one kind in one list at " + std::to_string(m.smallest) +
                         " px (" + m.smallElement + ") and " + std::to_string(m.largest) + " px (" +
                         m.largeElement + ")");
    }
    // A text that shows nothing to read is a blank plate, ribbon or button.
    for (const std::string& blank : game::qa::QaSoak::unresolvedTexts(host(), nullptr))
        faults.push_back(shotName + ", " + blank + ": nothing to read");
    // These figures reach the output only when the shot passes, since a Failure below discards the
    // result they are written to.
    j["textsChecked"] = checked;
    if (!lowestAt.empty())
        j["lowestContrast"] = {{"ratio", ElementJson::rounded(lowest, 2)}, {"element", lowestAt}};
    if (known > 0) j["knownTextFaults"] = known;
    if (faults.empty()) return;
    std::string message = std::to_string(faults.size()) + " text(s) do not fit or show nothing:";
    for (const auto& f : faults) message += "\n  " + f;
    throw Failure(message);
}

// Hands the game over to the soak player, then turns its report into the answer. The game is left
// as the soak leaves it, so later commands go on from the scene and clock given at the end.
void QaRunner::soak(const Command& c, Json& j) {
    game::qa::QaSoakOptions o;
    o.seconds = c.seconds;
    // The command's own seed comes first, then the launch seed, then 1, and the answer names the
    // one used so that a failed run can be repeated.
    o.seed = c.seed.value_or(options_.game.seed.value_or(1));
    // Lets the soak collect log lines as it goes. They are taken from the common log, so a log
    // command afterwards does not show them.
    game::qa::QaSoak soak(*game_, o, [this] {
        std::vector<game::qa::QaSoak::Logged> out;
        for (auto& l : takeLog()) out.push_back({l.level, std::move(l.message)});
        return out;
    });
    SoakWindow window(game_->resources());
    // The callback lets the soak drop the renderer, which must not outlive the resources of the
    // game it was made for; the next shot makes a new one.
    game::qa::QaSoakReport r = soak.run([this] { renderer_.reset(); }, &window);
    // Done before the failure is thrown, so that a served session that goes on does not count the
    // soak's effects as new.
    soundsSeen_ = game_->audio().events().size();
    if (!r.failure.empty()) throw Failure(r.failure);
    j["seed"] = o.seed;
    j["hours"] = ElementJson::rounded(r.gameSeconds / 3600, 3);
    j["steps"] = r.steps;
    j["taps"] = r.taps;
    j["strayTaps"] = r.strayTaps;
    j["drags"] = r.drags;
    j["pauses"] = r.pauses;
    j["relaunches"] = r.relaunches;
    j["newPlayers"] = r.newPlayers;
    j["clockJumps"] = r.clockJumps;
    j["jumpedHours"] = ElementJson::rounded(r.jumpedSeconds / 3600, 1);
    j["maxCoin"] = r.maxCoin;
    j["maxCash"] = r.maxCash;
    j["warnings"] = r.warnings;
    j["integrity"] = r.integrityOk;
    j["topUps"] = r.topUps;
    j["pendingMoves"] = r.pendingMoves;
    j["backKeys"] = r.backKeys;
    j["quits"] = r.quits;
    j["looks"] = r.looks;
    j["servedAll"] = r.servedAll;
    j["windowSessions"] = r.windowSessions;
    j["windowFrames"] = r.windowFrames;
    j["windowHours"] = ElementJson::rounded(r.windowSeconds / 3600, 3);
    j["windowDriver"] = r.windowDriver;
    // The report lists what was missed, so the number reached is the full list less those.
    j["reached"] = game::qa::QaSoak::reach().size() - r.unreached.size();
    j["unreached"] = r.unreached;
    Json handlers = Json::object();
    for (auto& [h, n] : r.handlers) handlers[h] = n;
    j["handlers"] = std::move(handlers);
    Json scenes = Json::object();
    for (auto& [s, n] : r.scenes) scenes[s] = n;
    j["scenes"] = std::move(scenes);
    Json excused = Json::object();
    for (auto& [name, n] : r.excusedTexts) excused[name] = n;
    j["excusedTexts"] = std::move(excused);
    j["scene"] = host().sceneName();
    j["clock"] = clockText();
}

}  // namespace bellacove::qa
