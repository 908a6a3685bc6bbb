#pragma once
// The soak's window: the game window's own backend (engine::sdl::SdlWindow) over SDL's video
// driver of this machine (X, as under Xvfb), or the dummy driver where there is no display.
// The soak's taps become the window's mouse events and every frame is drawn and presented.

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/sdl/SdlWindow.h"
#include "game/Testing/QaSoak.h"

namespace bellacove::qa {

class SoakWindow final : public game::qa::QaSoakWindow {
public:
    /// A phone's shape at a quarter of its pixels: the software renderer's cost is in them.
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;
    /// Every frame is stepped with the window's events; one in this many is drawn (10 a
    /// second), so an hour's window sessions draw in minutes.
    static constexpr int kDrawEvery = 6;

    explicit SoakWindow(engine::Resources& resources) : resources_(resources) {}
    ~SoakWindow() override;

    std::string open(engine::Host& host) override;
    void close() override;
    void beforeFrame() override;
    void afterFrame() override;
    void pointer(Pointer kind, engine::Vec2 hostPoint) override;
    void backKey() override;
    std::string driver() const override { return driver_; }

private:
    engine::Resources& resources_;
    engine::Host* host_ = nullptr;
    std::unique_ptr<engine::sdl::SdlWindow> window_;
    std::string driver_;
    long long frame_ = 0;
};

}  // namespace bellacove::qa
