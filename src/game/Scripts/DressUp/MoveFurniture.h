#pragma once
// One furniture slot of the room: while the room editor is open the player presses a piece,
// drags it about the visible room and lets go, and the remove button comes to float over it.
// The depth follows the height on the screen, so a piece lower in the room stands in front.

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class MoveFurniture : public engine::Component {
public:
    /// True only while the room editor is open; every touch handler does nothing otherwise.
    static bool boolCanMoveFurniture;

    std::string_view typeName() const override { return "MoveFurniture"; }
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    /// The depth added to a piece's height for its placement class: rugs ("Bottom") lie
    /// behind the rest, small things ("Top") stand in front.
    static float depthFor(const std::string& pos);
    /// The piece's drawn size in world units.
    engine::Vec2 drawnSize() const;

    engine::Vec3 mousePosition;
    engine::Vec3 objPosition;
    /// The room's plane lies this far in front of the camera.
    float distance = 10;
};

}  // namespace bellacove::game
