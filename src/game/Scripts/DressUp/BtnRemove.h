#pragma once
// The remove button floating over the furniture piece touched last: a press takes the piece
// out of the room.

#include "engine/Component.h"

namespace bellacove::game {

class BtnRemove : public engine::Component {
public:
    std::string_view typeName() const override { return "BtnRemove"; }
    void onPointerDown(const engine::PointerEvent& e) override;
};

}  // namespace bellacove::game
