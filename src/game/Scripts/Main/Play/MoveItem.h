#pragma once
// Makes an element follow the finger while it is dragged, and vanish with a pop when it is
// let go: on the play screen the packed clothes are dragged into the bag this way.

#include "engine/Component.h"

namespace bellacove::game {

class MoveItem : public engine::Component {
public:
    std::string_view typeName() const override { return "MoveItem"; }
    void onPointerDrag(const engine::PointerEvent& e) override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

private:
    bool dragged_ = false;  ///< a press that never moved is no drag and leaves it in place
};

}  // namespace bellacove::game
