// The floor of the window app's figures: a bare SDL2 program that opens the same window with
// the same renderer as the game, clears it and presents, and nothing else. bench/run starts
// it beside the game in the same X server and compares their cold starts and peak memory.
//
//   bellacove_bare_window [--window WxH] [--frames N]
//
// Prints the same cold-start line as `bellacove --exit-after-first-frame` after its first
// present; with --frames it presents N more frames and prints their median time; then its
// peak memory (VmHWM).

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

void reportFirstFrame() {
    timespec now{}, sinceBoot{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    unsigned long long startTicks = 0;
    if (FILE* stat = std::fopen("/proc/self/stat", "r")) {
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

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    int frames = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--window") {
            std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        } else if (arg == "--frames") {
            frames = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "bellacove_bare_window: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // What the game's window does before its first frame, in the same order.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bellacove_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bellacove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bellacove_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 250, 236, 228, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    reportFirstFrame();
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 250, static_cast<Uint8>(236 - i % 8), 228, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (!ms.empty()) {
        std::sort(ms.begin(), ms.end());
        std::printf("median frame: %.3f ms\n", ms[ms.size() / 2]);
    }
    std::printf("peak memory: %.3f MB\n", peakResidentMb());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
