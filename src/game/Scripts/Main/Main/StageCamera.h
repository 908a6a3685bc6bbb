#pragma once
// The main scene's camera on the shop floor. The guests' stage (every spot's figure with its
// shadow, and the pieces around them) is framed whole between the interface's top rows (the
// wallet, gauge and countdown) and its bottom row (the hub's buttons), as large as the
// narrower of the two fits allows; the shop's look is drawn far enough around the stage that
// it covers whatever else the screen shows. Height the band has to spare goes mostly above
// the stage, so a tall phone sees the whole shop front (awning, window, shelves) over the
// guests rather than a stretch of bare floor under them; a tablet sees more wall and floor at
// the sides. No guest is ever cut.

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class StageCamera : public engine::Component {
public:
    /// The stage in world units: what must always be seen. Its top takes in the wall over
    /// the counter where the hanging pieces are, its bottom the front row's feet.
    static constexpr float kLeft = -3.2f;
    static constexpr float kRight = 3.2f;
    static constexpr float kTop = 4.6f;
    static constexpr float kBottom = -3.3f;
    /// The share of the band's spare height that goes above the stage.
    static constexpr float kSpareAbove = 0.75f;
    /// The interface rows kept clear, in the canvas's reference pixels from its top and bottom.
    static constexpr float kTopBand = 300;
    static constexpr float kBottomBand = 220;  ///< just over the hub buttons' tops (205)
    /// Where the back wall meets the floor.
    static constexpr float kWallFoot = 1.9f;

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
