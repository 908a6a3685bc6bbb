// An hour of headless play in the main scene, on the virtual clock as fast as it runs, and
// the process's memory along the way: every frame is stepped and its draw list built (as the
// window app does), every 10 s of play a frame is drawn by the software renderer at
// 1080 x 1920, and a player taps through the guests' requests and the dress shop and asks
// for new guests now and then. Prints one JSON object: resident memory (VmRSS), its peak
// (VmHWM) and the heap in use, at each minute.
//
//   bellacove_soak [--minutes N]   (default 60)

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../BenchSupport.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Testing/QaAddress.h"
#include "game/Testing/QaFinder.h"

namespace {

using namespace bellacove;

constexpr int kFps = 60;

struct Memory {
    double rssMb = 0;
    double peakMb = 0;
    double heapMb = 0;
};

Memory memoryNow() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        auto kb = [&](const char* key) {
            return std::strtod(line.c_str() + std::strlen(key), nullptr);
        };
        if (line.rfind("VmRSS:", 0) == 0) m.rssMb = kb("VmRSS:") / 1024;
        if (line.rfind("VmHWM:", 0) == 0) m.peakMb = kb("VmHWM:") / 1024;
    }
    m.heapMb = static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
    return m;
}

class Player {
public:
    explicit Player(bench::MainSceneGame& game)
        : game_(game), renderer_(game.headless().resources(), 1080, 1920) {
        game_.host().setScreenSize({1080, 1920});
    }

    /// One frame of play: the step and the draw list, and now and then the pixels.
    void frame() {
        game_.headless().frames(1);
        auto list = game_.host().buildDrawList();
        if (++frame_ % (10 * kFps) == 0) renderer_.render(list);
    }

    void play(double seconds) {
        for (long i = 0, n = static_cast<long>(seconds * kFps); i < n; ++i) frame();
    }

    /// Presses the element a QA address names, as the QA driver's tap does; false when it
    /// is not there to press.
    bool tap(const std::string& address) {
        auto parsed = game::qa::QaAddress::parse(address);
        if (!parsed) return false;
        game::qa::QaFinder finder(game_.host());
        auto found = finder.find(*parsed);
        if (!found.element || !found.element->activeInTree()) return miss(address, found.error);
        game_.host().layout();
        const engine::Vec2 p = found.element->screenRect.center();
        auto target = finder.pressTarget(*found.element, p, address, "tap");
        if (!target.element) return miss(address, target.error);
        game_.host().pointerDown(p);
        frame();
        game_.host().pointerUp(p);
        frame();
        ++taps_;
        return true;
    }

    /// A minute of a player's time: a guest's request looked at, the dress shop browsed, and
    /// every other minute new guests asked for, as the ad button does.
    void minute(int index) {
        for (int spot = 0; spot < game::GuestManager::kSpotCount; ++spot) {
            if (tap("GuestManager.guestList[" + std::to_string(spot) + "]")) {
                play(2);
                tap("@PlayManager.Btn_ClosePlayInfo");
                break;
            }
        }
        play(8);
        if (tap("@ShoppingManager.Btn_OpenShopping")) {
            play(3);
            tap("@ShoppingManager.Btn_CloseShopping");
        }
        play(17);
        if (index % 2 == 1 && game::GuestManager::instnace)
            game::GuestManager::instnace->Btn_GuestReset();
        while (frame_ < (index + 1) * 60L * kFps) frame();
    }

    int taps() const { return taps_; }
    const std::vector<std::string>& missed() const { return missed_; }
    int misses() const { return misses_; }

private:
    bool miss(const std::string& address, const std::string& why) {
        ++misses_;
        if (missed_.size() < 5) missed_.push_back(address + ": " + (why.empty() ? "hidden" : why));
        return false;
    }

    bench::MainSceneGame& game_;
    engine::sdl::HeadlessRenderer renderer_;
    long frame_ = 0;
    int taps_ = 0;
    int misses_ = 0;
    std::vector<std::string> missed_;
};

}  // namespace

int main(int argc, char** argv) {
    double minutes = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minutes" && i + 1 < argc) {
            minutes = std::strtod(argv[++i], nullptr);
        } else {
            std::fprintf(stderr, "usage: bellacove_soak [--minutes N]\n");
            return 2;
        }
    }
    bench::MainSceneGame game;
    Player player(game);
    std::vector<Memory> perMinute{memoryNow()};
    const int whole = static_cast<int>(minutes);
    for (int m = 0; m < whole; ++m) {
        player.minute(m);
        perMinute.push_back(memoryNow());
        std::fprintf(stderr, "minute %d: rss %.1f MB, peak %.1f MB, heap %.2f MB\n", m + 1,
                     perMinute.back().rssMb, perMinute.back().peakMb, perMinute.back().heapMb);
    }
    if (minutes > whole) player.play((minutes - whole) * 60);  // a short run, for the smoke test

    auto list = [&](double Memory::*field) {
        std::string out = "[";
        for (size_t i = 0; i < perMinute.size(); ++i) {
            char number[32];
            std::snprintf(number, sizeof number, "%s%.3f", i ? ", " : "", perMinute[i].*field);
            out += number;
        }
        return out + "]";
    };
    for (const std::string& m : player.missed()) std::fprintf(stderr, "missed tap %s\n", m.c_str());
    const Memory end = memoryNow();
    std::printf(
        "{\"minutes\": %g, \"taps\": %d, \"missed_taps\": %d, \"guests_waiting\": %d, "
        "\"peak_mb\": %.2f, \"rss_mb\": %s, \"heap_mb\": %s}\n",
        minutes, player.taps(), player.misses(), game.waitingGuests(), end.peakMb,
        list(&Memory::rssMb).c_str(), list(&Memory::heapMb).c_str());
    return 0;
}
