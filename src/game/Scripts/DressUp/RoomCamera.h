#pragma once
// The dress-up scene's camera on the room: the wall's foot stays just above the character's
// feet on every screen shape, the room fills the screen from edge to edge, top to bottom: a
// tall phone crops the room's sides, a wider screen comes closer.

#include "engine/Component.h"

namespace bellacove::game {

class RoomCamera : public engine::Component {
public:
    /// Half of the room's width in world units (the wall and floor are 11 across).
    static constexpr float kHalfWidth = 5.5f;
    /// Half of the height a tall phone sees: a little less than the room's 18 units, so the
    /// camera can move to put the wall's foot where the character stands.
    static constexpr float kHalfHeight = 8.3f;
    /// The room's top (the wall's top), the wall's foot and the room's bottom, in world units.
    static constexpr float kTop = 9.6f;
    static constexpr float kWallFoot = 2.6f;
    static constexpr float kBottom = -8.4f;
    /// Where the wall's foot sits, as a fraction of the screen height from the top: low enough
    /// that the dressing screen's two rows of buttons stand over bare wall, above the bed and
    /// the lamp against it.
    static constexpr float kWallFootOnScreen = 0.40f;

    std::string_view typeName() const override { return "RoomCamera"; }
    void onCreate() override { fit(); }
    void onUpdate(float) override { fit(); }

private:
    void fit();
};

}  // namespace bellacove::game
