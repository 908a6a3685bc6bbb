#pragma once
// Sits on the interface root and picks how the 1080 x 1920 layout scales to the screen:
// tall phones (height / width of 1.7 or more) follow the width, wider screens the height.

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class ScreenManager : public engine::Component {
public:
    static constexpr float kTallRatio = 1.7f;

    std::string_view typeName() const override { return "ScreenManager"; }
    void onCreate() override;
    /// A resized window is a new screen: scale again.
    void onUpdate(float dt) override;

    static float matchWeightFor(engine::Vec2 screen);

private:
    void apply();
    engine::Vec2 applied_;
};

}  // namespace bellacove::game
