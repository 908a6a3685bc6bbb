/*
 * Writes a running game out as a text script that can be replayed: the store it found, a relaunch
 * with its options, then input, pauses, clock jumps and frames in order. fixRun() settles the
 * options before the game is built, begin() writes the opening and listens to the host, frame() is
 * asked for each step, and finish() adds the store as it was left. Equal frames are only counted
 * at first, and line() writes that count before other text so the order holds. The recorder's own
 * clock moves by exactly the amounts written.
 */
#include "game/Recording/SessionRecorder.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

// A run of frames is written out at this length at the latest, so a recording cut short
// (the game crashed) loses at most a second of play.
constexpr long long kMaxFramesPerLine = 60;

std::string isoUtc(int64_t millis) {
    time_t seconds = static_cast<time_t>(millis / 1000);
    tm t{};
    gmtime_r(&seconds, &t);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string point(engine::Vec2 p) {
    return SessionRecorder::number(p.x) + " " + SessionRecorder::number(p.y);
}

// Rounds down, below zero too: 1999 gives 1000 and -1 gives -1000. The script's start time has no
// milliseconds, so the clock must start on a whole second for a replay to match.
int64_t wholeSeconds(int64_t millis) {
    return millis - ((millis % 1000) + 1000) % 1000;
}

}  // namespace

// Settles what a Game would otherwise pick for itself, so that begin() can write the values really
// used. Apply it before building the Game, whose options begin() reads.
GameOptions SessionRecorder::fixRun(GameOptions options, int64_t nowMillis) {
    if (!options.seed) options.seed = static_cast<uint64_t>(nowMillis);
    if (options.deviceLanguage.empty())
        options.deviceLanguage = platform::Device::languageFromEnvironment();
    if (options.culture.empty()) options.culture = platform::Culture::localeFromEnvironment();
    if (options.timeZone.empty()) options.timeZone = platform::Culture::processTimeZoneId();
    return options;
}

SessionRecorder::SessionRecorder(std::ostream& out, const engine::WallClock& real)
    : out_(out), real_(real), clock_(wholeSeconds(real.nowMillis())) {}

// Does not call finish(): without that call the last counted frames and the closing store lines
// are not written.
SessionRecorder::~SessionRecorder() = default;

std::string SessionRecorder::word(std::string_view text, bool alwaysQuote) {
    // Empty text needs quotes to remain a word at all, and a leading # would look like one of the
    // script's comment lines.
    bool plain = !alwaysQuote && !text.empty() && text[0] != '#';
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\r' || c == '"' || c == '\\' ||
            static_cast<unsigned char>(c) < 0x20)
            plain = false;
    if (plain) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

std::string SessionRecorder::number(double v) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    // A value too long for the buffer becomes 0: 1e100 would take 101 digits.
    return ec == std::errc() ? std::string(text, end) : "0";
}

// A separate overload, because a float widened to double prints extra digits: 0.1f would come out
// as 0.10000000149011612 instead of 0.1.
std::string SessionRecorder::number(float v) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : "0";
}

void SessionRecorder::line(const std::string& text) {
    flushFrames();
    out_ << text << '\n' << std::flush;
}

void SessionRecorder::flushFrames() {
    if (pendingCount_ == 0) return;
    // Written directly, since line() calls back here and the count is not yet cleared.
    out_ << "frames " << pendingCount_ << ' ' << number(pendingStep_) << '\n' << std::flush;
    pendingCount_ = 0;
}

// Call it before play changes the store, as the entries read here become the replay's starting
// state.
void SessionRecorder::begin(Game& game) {
    game_ = &game;
    const GameOptions& o = game.options();
    screen_ = o.screen;
    int64_t start = clock_.nowMillis();
    out_ << "# Bellacove, recorded from " << isoUtc(start)
         << ": what the player did, frame by frame.\n"
         << "# Replay it with bellacove-qa FILE.qa; it ends with the store the game left.\n";
    // The store the game found, then a launch on it with the options of this run.
    line("store clear");
    for (const auto& e : game.store().entries()) {
        using Kind = platform::PreferencesStore::Kind;
        switch (e.kind) {
            case Kind::Int:
                line("store set " + word(e.key) + " int " +
                     std::to_string(std::get<int32_t>(e.value)));
                break;
            case Kind::Float:
                line("store set " + word(e.key) + " float " + number(std::get<float>(e.value)));
                break;
            case Kind::Text:
                line("store set " + word(e.key) + " text " +
                     word(std::get<std::string>(e.value), true));
                break;
        }
    }
    // A player who has answered the consent form already meets none in the replay either.
    auto consent = o.consent == GameOptions::Consent::Error                               ? "error"
                   : o.consent == GameOptions::Consent::Ask && !game.consent().answered() ? "ask"
                                                                                          : "ok";
    auto ads = o.ads == GameOptions::Ads::Fill   ? "fill"
               : o.ads == GameOptions::Ads::Fail ? "fail"
                                                 : "none";
    line("relaunch --seed " + std::to_string(o.seed.value_or(0)) + " --clock " + isoUtc(start) +
         " --time-zone " + word(o.timeZone) + " --device-language " + word(o.deviceLanguage) +
         " --culture " + word(o.culture) + " --screen " +
         std::to_string(static_cast<int>(o.screen.x)) + "x" +
         std::to_string(static_cast<int>(o.screen.y)) + " --ads " + ads + " --consent " + consent);
    // Connected last, so no input lands ahead of the relaunch line. The callbacks hold this
    // recorder, which must therefore live until finish() removes them.
    game.host().setListener({[this](const engine::Host::InputEvent& e) { input(e); },
                             [this](bool paused) { pause(paused); }});
}

void SessionRecorder::followRealClock(double aheadSeconds) {
    // aheadSeconds is the step the caller is about to add, so it is not counted as lag. With the
    // real clock 5 s ahead and a step of 0.0167, the jump is about 4.9833 s.
    double apart =
        static_cast<double>(real_.nowMillis() - clock_.nowMillis()) / 1000.0 - aheadSeconds;
    if (std::abs(apart) <= kClockSlack) return;
    clock_.advance(apart);
    line(apart > 0 ? "clock +" + number(apart) : "clock -" + number(-apart));
}

void SessionRecorder::input(const engine::Host::InputEvent& e) {
    using Kind = engine::Host::InputEvent::Kind;
    switch (e.kind) {
        case Kind::Down:
            line("input down " + point(e.p));
            break;
        case Kind::Move:
            line("input move " + point(e.p));
            break;
        case Kind::Up:
            line("input up " + point(e.p));
            break;
        case Kind::Text:
            line("input text " + word(e.text, true));
            break;
        case Kind::Backspace:
            line("input backspace");
            break;
        case Kind::Return:
            line("input return");
            break;
        case Kind::Escape:
            line("input escape");
            break;
        case Kind::Wheel:
            line("input wheel " + point(e.p) + " " + point(e.delta));
            break;
    }
}

void SessionRecorder::pause(bool paused) {
    // A game that resumes reads the clock at once: it must show the time away first.
    followRealClock(0);
    line(paused ? "pause" : "resume");
}

double SessionRecorder::frame(double dt) {
    if (!game_ || finished_) return dt;
    if (engine::Vec2 size = game_->host().screenSize(); size != screen_) {
        screen_ = size;
        line("input resize " + point(size));
    }
    // The rounding error is carried into the next frame, so it does not add up. At 1/60 s the
    // steps run 0.0167, 0.0166, 0.0167: three frames make 0.05.
    carry_ += dt;
    // n / 10000 prints as the short decimal it is (0.0167), not as n times 0.0001.
    double step = std::round(carry_ * kStepsPerSecond) / kStepsPerSecond;
    if (step <= 0) step = 1 / kStepsPerSecond;  // a step of nothing would stall sequences
    carry_ -= step;
    followRealClock(step);
    clock_.advance(step);
    // One line holds one step length, so a changed step starts a new run.
    if (pendingCount_ > 0 && (step != pendingStep_ || pendingCount_ >= kMaxFramesPerLine))
        flushFrames();
    pendingStep_ = step;
    ++pendingCount_;
    // The host must be stepped by this value and not by dt, or the replay would drift from the
    // game.
    return step;
}

void SessionRecorder::finish() {
    if (!game_ || finished_) return;
    finished_ = true;
    // Nothing the host reports from here on may follow the closing store lines.
    game_->host().setListener({});
    // Needed because the next line goes straight to the stream, bypassing line().
    flushFrames();
    out_ << "# The store as the recorded game left it.\n";
    for (const auto& e : game_->store().entries()) {
        using Kind = platform::PreferencesStore::Kind;
        std::string value = e.kind == Kind::Int     ? std::to_string(std::get<int32_t>(e.value))
                            : e.kind == Kind::Float ? number(std::get<float>(e.value))
                                                    : word(std::get<std::string>(e.value), true);
        line("expect store " + word(e.key) + " " + value);
    }
    line("store dump");
}

}  // namespace bellacove::game
