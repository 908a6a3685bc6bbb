/*
 * Plays a list of commands against a running game and gathers what its frames cost. The whole
 * script is parsed first; then the window's loop asks before each frame what to do and hands back
 * the timings after it. One call works through commands until one needs a frame to pass, so waits
 * are kept between calls as optional time points, and a pressed tap as the point to release.
 * Timings go to the screen entry opened last, and the report reads those entries at the end.
 */
#include "Tour.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Element.h"

namespace bellacove::apps {
namespace {

// Seconds of real time for which a tap is tried again each frame. After the first limit the tour
// fails; after the second an optional tap is skipped.
constexpr double kTapTimeout = 10;
constexpr double kOptionalTimeout = 3;

// Works on its own copy, since callers rely on the order of their lists. An even count averages
// the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No values give 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Gives 0 for an empty list, so a screen without frames can still be reported and a screen's first
// frame has something to be compared with.
double maxOf(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Names come from the script as single words, so no space or line break reaches this; quotes and
// backslashes are escaped to keep the JSON string closed where it should be.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string fixed(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

std::string partsJson(const Tour::Parts& p) {
    return "{\"step_ms\":" + fixed(p.stepMs) + ",\"build_ms\":" + fixed(p.buildMs) +
           ",\"plan_ms\":" + fixed(p.planMs) + ",\"raster_ms\":" + fixed(p.rasterMs) +
           ",\"wait_ms\":" + fixed(p.waitMs) + ",\"upload_ms\":" + fixed(p.uploadMs) +
           ",\"made\":" + std::to_string(p.made) + ",\"text_ms\":" + fixed(p.textMs) +
           ",\"draw_ms\":" + fixed(p.drawMs) + ",\"end_ms\":" + fixed(p.endMs) +
           ",\"present_ms\":" + fixed(p.presentMs) + "}";
}

// Each part's median over the frames (not the parts of the median frame), and the median of
// what no part names: the copies themselves, between the plan and the present.
std::string medianPartsJson(const std::vector<Tour::Parts>& frames, const std::vector<double>& ms) {
    // Collects one field over all frames. Both the lambda and its argument are generic, so the
    // integer count goes through the same median as the times.
    auto of = [&](auto field) {
        std::vector<double> v;
        for (const Tour::Parts& p : frames) v.push_back(field(p));
        return median(std::move(v));
    };
    Tour::Parts m;
    m.stepMs = of([](const Tour::Parts& p) { return p.stepMs; });
    m.buildMs = of([](const Tour::Parts& p) { return p.buildMs; });
    m.planMs = of([](const Tour::Parts& p) { return p.planMs; });
    m.rasterMs = of([](const Tour::Parts& p) { return p.rasterMs; });
    m.waitMs = of([](const Tour::Parts& p) { return p.waitMs; });
    m.uploadMs = of([](const Tour::Parts& p) { return p.uploadMs; });
    // The cast drops a half: counts of 2 and 3 have the median 2.5 and are reported as 2.
    m.made = static_cast<int>(of([](const Tour::Parts& p) { return p.made; }));
    m.textMs = of([](const Tour::Parts& p) { return p.textMs; });
    m.presentMs = of([](const Tour::Parts& p) { return p.presentMs; });
    std::vector<double> rest;
    // Both lists grow together for each drawn frame, so one index means one frame in both.
    for (size_t i = 0; i < frames.size() && i < ms.size(); ++i) {
        const Tour::Parts& p = frames[i];
        // Raster, wait and upload times are not subtracted, because the plan time already contains
        // them. A 20 ms frame with 4 for the step, 1 build, 3 plan, 2 text and 5 present leaves 5.
        rest.push_back(ms[i] - p.stepMs - p.buildMs - p.planMs - p.textMs - p.presentMs);
    }
    std::string out = partsJson(m);
    out.pop_back();
    return out + ",\"draw_ms\":" + fixed(median(std::move(rest))) + "}";
}

}  // namespace

Tour Tour::load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the tour " + file);
    Tour tour;
    tour.file_ = file;
    std::string text;
    // Blank and comment lines are counted too, so the number in an error is the line's place in
    // the file.
    for (int number = 1; std::getline(in, text); ++number) {
        // The cut is made at the first # even inside a word, so no name, path or stored text can
        // contain one: "a#b" is read as "a".
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string verb;
        if (!(words >> verb)) continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(file + ":" + std::to_string(number) + ": " + why);
        };
        // The kind is only a placeholder; each branch below that accepts a command sets its own.
        Command c{Command::Kind::Screen, "", "", 0, number};
        if (verb == "screen" || verb == "tap" || verb == "tap-if-shown") {
            c.kind = verb == "screen" ? Command::Kind::Screen : Command::Kind::Tap;
            c.optional = verb == "tap-if-shown";
            if (!(words >> c.word)) fail(verb + " needs a name");
        } else if (verb == "run") {
            c.kind = Command::Kind::Run;
            // The negated comparison refuses NaN as well as negative numbers. Zero is accepted and
            // lets the tour go on without waiting for a frame.
            if (!(words >> c.seconds) || !(c.seconds >= 0)) fail("run needs seconds");
        } else if (verb == "relaunch") {
            c.kind = Command::Kind::Relaunch;
        } else if (verb == "shot") {
            c.kind = Command::Kind::Shot;
            if (!(words >> c.word)) fail("shot needs a file");
        } else if (verb == "store") {
            std::string set, kind;
            if (!(words >> set >> c.word >> kind) || set != "set" || !(words >> c.value))
                fail("store set KEY int|text VALUE");
            if (kind == "int") {
                c.kind = Command::Kind::StoreInt;
                // Tried here for its exception alone. The text is stored and converted again when
                // the command is played, so a bad number stops the load and not a tour half done.
                try {
                    (void)std::stoi(c.value);
                } catch (const std::exception&) {
                    fail("\"" + c.value + "\" is not an int");
                }
            } else if (kind == "text") {
                c.kind = Command::Kind::StoreText;
            } else {
                fail("store values are int or text, not " + kind);
            }
        } else {
            fail("unknown command " + verb +
                 " (screen, run, tap, tap-if-shown, store set, relaunch, shot)");
        }
        tour.commands_.push_back(std::move(c));
    }
    return tour;
}

Tour::Next Tour::beforeFrame(engine::Host& host, platform::PreferencesStore& store) {
    // The release comes before any further command, so the game steps a frame with the pointer
    // down and a relaunch cannot overtake the release.
    if (releaseAt_) {
        host.pointerUp(*releaseAt_);
        releaseAt_.reset();
        return Next::Continue;
    }
    auto now = Clock::now();
    // In the switch, continue moves on to the next command within the same frame, while return
    // ends the call. Each finished command advances next_ first, or it would be played again on
    // the next call.
    while (next_ < commands_.size()) {
        const Command& c = commands_[next_];
        switch (c.kind) {
            case Command::Kind::Screen:
                // A screen ends when the next one begins, so its memory is read here. A repeated
                // name opens a second entry; the two are not merged.
                if (!screens_.empty()) screens_.back().memory = platform::ProcessMemory::now();
                screens_.push_back({c.word, {}, {}, {}, {}, {}, {}, {}, 0});
                ++next_;
                continue;
            case Command::Kind::StoreInt:
                store.setInt(c.word, std::stoi(c.value));
                ++next_;
                continue;
            case Command::Kind::StoreText:
                store.setString(c.word, c.value);
                ++next_;
                continue;
            case Command::Kind::Relaunch:
                ++next_;
                return Next::Relaunch;
            case Command::Kind::Shot:
                shotFile_ = c.word;
                ++next_;
                return Next::Shot;
            case Command::Kind::Run:
                // The end is fixed when the command is first reached and must outlive this call. A
                // run of 1.5 reached at 2.0 s holds the tour until the first call at or after 3.5
                // s.
                if (!waitUntil_)
                    waitUntil_ = now + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(c.seconds));
                if (now < *waitUntil_) return Next::Continue;
                waitUntil_.reset();
                ++next_;
                continue;
            case Command::Kind::Tap: {
                if (!tapDeadline_)
                    tapDeadline_ = now + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(
                                                 c.optional ? kOptionalTimeout : kTapTimeout));
                // The rectangles and the hit test below depend on the layout, so it is brought up
                // to date before aiming.
                host.layout();
                std::vector<engine::Element*> candidates;
                engine::Element* e = nullptr;
                if (c.word.ends_with('*')) {
                    // "Parent/Prefix*": the first child so named that takes a press (which
                    // guest waits where depends on the day's random seed).
                    auto slash = c.word.rfind('/');
                    // For "Shop/Guest*" the slash is at 4 and the size is 11, so 5 characters from
                    // 5 give "Guest", looked for among the children of "Shop". Without a slash
                    // there is no parent, and the tap finds nothing.
                    std::string prefix = c.word.substr(slash + 1, c.word.size() - slash - 2);
                    e = slash == std::string::npos ? nullptr : host.find(c.word.substr(0, slash));
                    if (e)
                        for (const auto& child : e->children())
                            if (child->name().starts_with(prefix))
                                candidates.push_back(child.get());
                } else {
                    e = host.find(c.word);
                    if (e) candidates.push_back(e);
                }
                for (engine::Element* candidate : candidates) {
                    if (!candidate->activeInTree()) continue;
                    engine::Vec2 at = candidate->screenRect.center();
                    // The element itself must be what a press at its centre hits. One covered by a
                    // panel, or by a child of its own, is passed over, and the tap waits or tries
                    // the next candidate.
                    if (host.hitTest(at) != candidate) continue;
                    host.pointerDown(at);
                    // The point is kept rather than the element, which the press may move or
                    // remove before the next frame.
                    releaseAt_ = at;
                    tapDeadline_.reset();
                    ++next_;
                    return Next::Continue;
                }
                if (now < *tapDeadline_) return Next::Continue;
                // The deadline is cleared when giving up, or the next tap would inherit one that
                // has already passed.
                if (c.optional) {
                    tapDeadline_.reset();
                    ++next_;
                    continue;
                }
                // For a name with a star, e is the parent: a missing parent reads "is not in the
                // scene", while a parent without a fitting child reads "never took a press".
                failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.word +
                           (e ? " never took a press" : " is not in the scene") + " (scene " +
                           host.sceneName() + ")";
                return Next::Failed;
            }
        }
    }
    return Next::Finished;
}

void Tour::afterFrame(double milliseconds, double blendedScreens, double drawnScreens,
                      const Parts& parts, bool kept) {
    // A launch's first frame enters no screen's figures, where its cost would distort the worst
    // time.
    if (firstFrame_) {
        firstFrames_.push_back(milliseconds);
        firstFrame_ = false;
        return;
    }
    // Frames measured before the script names a screen are gathered under "start".
    if (screens_.empty()) screens_.push_back({"start", {}, {}, {}, {}, {}, {}, {}, 0});
    Screen& s = screens_.back();
    // Has to come before the time is added, or the frame would be compared with itself and never
    // be worse. On a tie the earlier frame's parts stay.
    if (milliseconds > maxOf(s.ms)) s.worstParts = parts;
    s.textMsMax = std::max(s.textMsMax, parts.textMs);
    s.ms.push_back(milliseconds);
    s.blended.push_back(blendedScreens);
    s.drawn.push_back(drawnScreens);
    // Kept frames count in the overall times only. With 10 frames of which 4 were kept, ms holds
    // 10 and drawnMs 6, and the report gets its 4 from the difference.
    if (!kept) {
        s.drawnMs.push_back(milliseconds);
        s.drawnParts.push_back(parts);
    }
}

std::string Tour::report() const {
    std::string out = "{\"screens\":[";
    for (size_t i = 0; i < screens_.size(); ++i) {
        const Screen& s = screens_[i];
        // The last screen was never closed by another, so it takes the process's memory at the
        // time of the report.
        const platform::ProcessMemory memory = s.memory.value_or(platform::ProcessMemory::now());
        out += (i ? ",\n" : "\n") + std::string("{\"name\":") + quoted(s.name) +
               ",\"frames\":" + std::to_string(s.ms.size()) +
               ",\"median_ms\":" + fixed(median(s.ms)) + ",\"worst_ms\":" + fixed(maxOf(s.ms)) +
               ",\"worst_parts\":" + partsJson(s.worstParts) +
               ",\"text_ms_max\":" + fixed(s.textMsMax) +
               ",\"blended_screens_max\":" + fixed(maxOf(s.blended)) +
               ",\"blended_screens_median\":" + fixed(median(s.blended)) +
               ",\"drawn_screens_max\":" + fixed(maxOf(s.drawn)) +
               ",\"kept_frames\":" + std::to_string(s.ms.size() - s.drawnMs.size()) +
               ",\"drawn_median_ms\":" + fixed(median(s.drawnMs)) +
               ",\"drawn_median_parts\":" + medianPartsJson(s.drawnParts, s.drawnMs) +
               ",\"rss_mb\":" + fixed(memory.residentMb) + ",\"peak_mb\":" + fixed(memory.peakMb) +
               "}";
    }
    out += "],\n\"first_frames_ms\":[";
    // One value for each launch that reached a frame, in order: the start, then the relaunches.
    for (size_t i = 0; i < firstFrames_.size(); ++i) out += (i ? "," : "") + fixed(firstFrames_[i]);
    out += "],\n\"peak_mb\":" + fixed(platform::ProcessMemory::now().peakMb) + "}\n";
    return out;
}

}  // namespace bellacove::apps
