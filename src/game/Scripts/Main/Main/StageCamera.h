#pragma once
// The main scene's camera on the shop floor. The guests' stage (every spot's figure with its
// shadow, and the pieces around them) is framed whole between the interface's top rows (the
// wallet, gauge and countdown) and its bottom row (the hub's buttons), as large as the
// narrower of the two fits allows, centred in that band; the shop's look is drawn far enough
// around the stage that it covers whatever else the screen shows. So a tall phone sees more
// awning and floor, a tablet more wall and floor at the sides, and no guest is ever cut.

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class StageCamera : public engine::Component {
public:
    /// The stage in world units: what must always be seen.
    static constexpr float kLeft = -3.2f;
    static constexpr float kRight = 3.2f;
    static constexpr float kTop = 4.45f;
    static constexpr float kBottom = -3.3f;
    /// The interface rows kept clear, in the canvas's reference pixels from its top and bottom.
    static constexpr float kTopBand = 300;
    static constexpr float kBottomBand = 270;

    std::string_view typeName() const override { return "StageCamera"; }
    void onCreate() override { fit(); }
    void onUpdate(float) override { fit(); }

    /// Where the camera looks and how much it sees for a game area and canvas scale.
    struct View {
        engine::Vec2 position;
        float orthographicSize;
    };
    static View viewFor(engine::Vec2 gameArea, float canvasScale);

private:
    void fit();
};

}  // namespace bellacove::game
