// Bellacove in a window: SDL2 video, audio and input on the real clocks.

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "Tour.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/StartTrace.h"
#include "engine/WallClock.h"
#include "engine/sdl/GameArea.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlThreadLocals.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Game.h"
#include "game/Recording/SessionRecorder.h"
#include "platform/HeapTrimmer.h"
#include "platform/ProcessMemory.h"
#include "platform/SettingsFile.h"

namespace {

constexpr const char* kUsage = R"(Usage: bellacove [options]

Starts the game in a window.

The window remembers its size, place and full screen (F11) in
$XDG_CONFIG_HOME/bellacove/window.ini (else ~/.config/bellacove/). Escape closes the
topmost panel; on the shop floor it asks whether to quit. The title's pictures are kept,
rasterised, in $XDG_CACHE_HOME/bellacove/rasters (else ~/.cache/bellacove/) for the next start.

Options:
  --store PATH             preferences store file (default: $XDG_DATA_HOME/bellacove/preferences.db,
                           else ~/.local/share/bellacove/preferences.db)
  --content DIR            content folder (default: $BELLACOVE_CONTENT, else the installed one,
                           else the one it was built with; here: %s)
  --window WxH             window size in points (default: the last one, else 540x960)
  --device-language NAME   device language as an English name, e.g. Korean (default: from LANG)
  --culture LOCALE         number and date culture, e.g. de_DE (default: from LC_ALL/LANG)
  --record FILE.qa         write what the player does as a QA script: the options that fix
                           the run (seed, clock, time zone, language, culture, screen), the
                           store it started on, every press, drag, wheel turn, typed text,
                           pause and resume, the wall clock's moves and each frame's time
                           step; bellacove-qa FILE.qa replays it headless to the same state
  --developer              offer the developer panel (cheats on the saved state) on the hub
  --tour FILE.qa           play a tour of the game (screen, run, tap, store set, relaunch; see
                           bench/tour.qa), then quit and print what its frames cost as JSON
  --exit-after-first-frame print when the first frame was shown, then quit (a cold-start probe)
  --help                   this text
)";

bool parseSize(std::string_view s, int& w, int& h) {
    return std::sscanf(std::string(s).c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

using bellacove::engine::sdl::WindowPlacement;
using bellacove::platform::SettingsFile;

WindowPlacement loadPlacement(const SettingsFile& settings) {
    WindowPlacement p;
    p.x = settings.get("x");
    p.y = settings.get("y");
    // A size out of reason (a hand-edited file) falls back to the phone shape.
    auto w = settings.get("width");
    auto h = settings.get("height");
    if (w && h && *w >= 100 && *h >= 100 && *w <= 20000 && *h <= 20000) {
        p.width = *w;
        p.height = *h;
    }
    p.fullScreen = settings.get("fullscreen").value_or(0) != 0;
    p.maximized = settings.get("maximized").value_or(0) != 0;
    return p;
}

void savePlacement(SettingsFile& settings, const WindowPlacement& p) {
    if (p.x && p.y) {
        settings.set("x", *p.x);
        settings.set("y", *p.y);
    }
    settings.set("width", p.width);
    settings.set("height", p.height);
    settings.set("fullscreen", p.fullScreen ? 1 : 0);
    settings.set("maximized", p.maximized ? 1 : 0);
    settings.save();
}

// The cold-start probe's line: the monotonic clock now, for a launcher that read it before
// starting us, and the time since the kernel started the process (to its 10 ms clock ticks).
void reportFirstFrame() {
    timespec now{}, sinceBoot{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    unsigned long long startTicks = 0;
    if (FILE* stat = std::fopen("/proc/self/stat", "r")) {
        // Field 22; the command name in field 2 may hold spaces, so count from its ')'.
        char line[1024] = {};
        if (std::fgets(line, sizeof line, stat))
            if (const char* at = std::strrchr(line, ')'))
                std::sscanf(at + 2,
                            "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d "
                            "%*d %*d %llu",
                            &startTicks);
        std::fclose(stat);
    }
    const double bootMs = sinceBoot.tv_sec * 1e3 + sinceBoot.tv_nsec / 1e6;
    const double startMs =
        static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("first frame shown: %.0f ms after process start (monotonic %lld ns)\n",
                bootMs - startMs, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bellacove;
    engine::markStart("main");
    platform::ProcessMemory::returnLargeBlocks();
    platform::HeapTrimmer trimmer;
    game::GameOptions options;
    options.consent = game::GameOptions::Consent::Ask;  // a player answers the form herself
    int width = 0;
    int height = 0;
    bool exitAfterFirstFrame = false;
    std::string recordPath;
    std::string tourPath;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "bellacove: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::printf(kUsage, game::Game::defaultContentDir().c_str());
            return 0;
        } else if (arg == "--store") {
            options.storePath = value();
        } else if (arg == "--content") {
            options.contentDir = value();
        } else if (arg == "--device-language") {
            options.deviceLanguage = value();
        } else if (arg == "--culture") {
            options.culture = value();
        } else if (arg == "--record") {
            recordPath = value();
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--tour") {
            tourPath = value();
        } else if (arg == "--exit-after-first-frame") {
            exitAfterFirstFrame = true;
        } else if (arg == "--window") {
            if (!parseSize(value(), width, height)) {
                std::fprintf(stderr, "bellacove: --window takes WxH, e.g. 540x960\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "bellacove: unknown option %s (try --help)\n", argv[i]);
            return 2;
        }
    }
    if (options.contentDir.empty()) options.contentDir = game::Game::defaultContentDir();

    std::optional<apps::Tour> tour;
    if (!tourPath.empty() && !recordPath.empty()) {
        std::fprintf(stderr, "bellacove: --tour and --record do not go together\n");
        return 2;
    }
    if (!tourPath.empty()) {
        try {
            tour = apps::Tour::load(tourPath);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bellacove: %s\n", e.what());
            return 2;
        }
    }

    engine::Resources resources(options.contentDir);
    SettingsFile windowSettings(SettingsFile::defaultPath("window.ini"),
                                [](std::string_view m) { engine::logWarning(m); });
    WindowPlacement placement = loadPlacement(windowSettings);
    if (width > 0) placement = {std::nullopt, std::nullopt, width, height, false, false};
    engine::SystemWallClock wallClock;
    std::ofstream recordFile;
    if (!recordPath.empty()) {
        recordFile.open(recordPath, std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            std::fprintf(stderr, "bellacove: cannot write the recording %s\n", recordPath.c_str());
            return 2;
        }
    }
    // The device opens after the first frame: a sound server may take a while to answer,
    // and the title's music is asked for before then and starts once it is open.
    engine::sdl::SdlAudio audio(resources, engine::sdl::SdlAudio::Open::Later);
    std::unique_ptr<game::SessionRecorder> recorder;
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<game::Game> game;
    // The window's renderer makes a scene's pictures on worker threads before it shows them.
    // Until the first frame is up only what that frame draws is made: the rest of the
    // title's pictures (its hidden panels') would share the cores with it and with the
    // graphics driver's start, so they wait for it.
    bool firstFrameShown = false;
    std::vector<engine::PictureRequest> afterFirstFrame;
    auto prepareIn = [&](engine::Host& host, engine::sdl::SdlWindow& shown) {
        host.setPicturePreparer([&](std::vector<engine::PictureRequest> pictures) {
            if (firstFrameShown) {
                shown.sdlRenderer().sprites().prepare(pictures);
                return;
            }
            std::move(pictures.begin(), pictures.end(), std::back_inserter(afterFirstFrame));
        });
    };
    // The game (its store, culture and scenes) is made on a thread while SDL opens the
    // window, for the screen the window is asked to be; a recording keeps the screen the
    // window really has, so it makes the game once that is known.
    std::future<std::unique_ptr<game::Game>> earlyGame;
    if (!recordFile.is_open()) {
        engine::RectF asked = engine::sdl::gameArea(
            {static_cast<float>(placement.width), static_cast<float>(placement.height)});
        options.screen = {asked.w, asked.h};
        earlyGame = std::async(std::launch::async, [&, early = options] {
            engine::sdl::SdlThreadLocals locals;
            engine::markStart("game: making");
            auto made = std::make_unique<game::Game>(early, resources, audio, wallClock);
            engine::markStart("game: made");
            return made;
        });
    }
    // The title is built while the window's renderer starts, so the pictures of its first
    // frame are being drawn on worker threads meanwhile.
    std::exception_ptr gameFailed;
    auto startGame = [&](engine::sdl::SdlWindow& shown, engine::RectF area) {
        try {
            options.screen = {area.w, area.h};
            if (earlyGame.valid()) {
                game = earlyGame.get();
                game->host().setScreenSize(options.screen);
            } else {
                if (recordFile.is_open()) {
                    options = game::SessionRecorder::fixRun(options, wallClock.nowMillis());
                    recorder = std::make_unique<game::SessionRecorder>(recordFile, wallClock);
                }
                game = std::make_unique<game::Game>(options, resources, audio,
                                                    recorder ? recorder->clock() : wallClock);
            }
            engine::markStart("game: handed over");
            prepareIn(game->host(), shown);
            if (recorder) recorder->begin(*game);
            game->start();
            engine::markStart("game: started");
            const engine::DrawList frame = game->host().buildDrawList();
            std::vector<engine::PictureRequest> firstFrame;
            for (const auto& command : frame.commands)
                if (const auto* sprite = std::get_if<engine::DrawSprite>(&command))
                    firstFrame.push_back({sprite->path, sprite->restSize});
            // The first frame's rasters are kept on disk: the next start reads them back
            // instead of rasterising them beside the graphics driver's start.
            auto& sprites = shown.sdlRenderer().sprites();
            sprites.keepOnDisk(engine::sdl::RasterStore(engine::sdl::RasterStore::defaultDir()));
            sprites.prepare(firstFrame, engine::sdl::SpriteCache::Keep::OnDisk);
            // Its texts are composed on a thread of their own meanwhile.
            shown.sdlRenderer().text().prepare(shown.sdlRenderer().textsAsDrawn(frame));
        } catch (...) {
            gameFailed = std::current_exception();
        }
    };
    try {
        window = std::make_unique<engine::sdl::SdlWindow>(resources, placement, startGame);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bellacove: cannot open the game window: %s\n", e.what());
        return 1;
    }
    if (gameFailed) std::rethrow_exception(gameFailed);

    using Clock = std::chrono::steady_clock;
    constexpr auto kMinFrame =
        std::chrono::microseconds(8000);  // vsync paces us; this guards without it
    // Of a frame's 33 ms, what making new pictures and texts may take. A panel's first frames
    // waited their whole picture time for rasters that came a frame later anyway, so it is short.
    constexpr double kPictureMs = 3;
    constexpr double kTextMs = 6;
    auto last = Clock::now();
    int status = 0;
    while (window->pumpEvents(game->host()) && !game->host().quitRequested()) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (game->host().paused()) {
            // In the background a phone gives us no frames; the wall clock runs on regardless.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        if (tour) {
            auto next = tour->beforeFrame(game->host(), game->store());
            if (next == apps::Tour::Next::Failed) {
                std::fprintf(stderr, "bellacove: tour: %s\n", tour->failure().c_str());
                status = 1;
                break;
            }
            if (next == apps::Tour::Next::Finished) break;
            if (next == apps::Tour::Next::Shot) {
                window->sdlRenderer().savePng(tour->shotFile());
                continue;
            }
            if (next == apps::Tour::Next::Relaunch) {
                game->close();
                game.reset();
                game = std::make_unique<game::Game>(options, resources, audio, wallClock);
                prepareIn(game->host(), *window);
                game->start();
                tour->launched();
                last = Clock::now();
                continue;
            }
        }
        game->host().step(recorder ? recorder->frame(dt) : dt);
        auto stepped = Clock::now();
        engine::markStart("frame stepped");
        engine::DrawList frame = game->host().buildDrawList();
        auto built = Clock::now();
        window->renderer().render(frame);
        engine::endStartTrace();
        if (exitAfterFirstFrame) {
            reportFirstFrame();
            std::fputs(engine::startTimeline().c_str(), stderr);
            break;
        }
        if (!firstFrameShown) {
            firstFrameShown = true;
            // From here on no frame waits long for a picture or a text: the first shows the
            // title whole, later ones may show a panel's picture or label a few frames late,
            // or a picture softer.
            window->sdlRenderer().sprites().setFrameBudget(kPictureMs);
            window->sdlRenderer().text().setFrameBudget(kTextMs);
            window->sdlRenderer().sprites().prepare(std::exchange(afterFirstFrame, {}));
            audio.open();
        }
        auto spent = Clock::now() - now;
        if (tour) {
            const auto& drawn = window->sdlRenderer().lastFrame();
            auto ms = [](Clock::duration d) {
                return std::chrono::duration<double, std::milli>(d).count();
            };
            apps::Tour::Parts parts{ms(stepped - now),     ms(built - stepped),
                                    drawn.planMs,          drawn.pictures.rasterMs,
                                    drawn.pictures.waitMs, drawn.pictures.uploadMs,
                                    drawn.pictures.made,   drawn.textMs,
                                    drawn.drawMs,          drawn.endMs,
                                    drawn.presentMs};
            tour->afterFrame(ms(spent), drawn.blendedScreens, drawn.drawnScreens, parts,
                             drawn.kept);
        }
        if (spent < kMinFrame) std::this_thread::sleep_for(kMinFrame - spent);
    }
    // The window closed (or the game quit): what waits for the main thread still runs.
    game->close();
    // A tour's or a probe's window is not the player's: its placement is not kept.
    if (!exitAfterFirstFrame && !tour) savePlacement(windowSettings, window->placement());
    if (tour && status == 0) std::fputs(tour->report().c_str(), stdout);
    if (recorder) {
        recorder->finish();
        recordFile.close();
        if (!recordFile) {
            std::fprintf(stderr, "bellacove: the recording %s is incomplete (write failed)\n",
                         recordPath.c_str());
            return 1;
        }
    }
    return status;
}
