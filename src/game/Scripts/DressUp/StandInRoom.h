#pragma once
// The player's character, an interface figure, stands among the room's furniture: her depth is
// that of a piece whose foot is where her soles are, so a piece lower on the floor is drawn in
// front of her and one nearer the wall behind her, as the room's own pieces are drawn.

#include "engine/Component.h"

namespace bellacove::game {

class StandInRoom : public engine::Component {
public:
    std::string_view typeName() const override { return "StandInRoom"; }
    void onUpdate(float) override { stand(); }
    /// Her depth from where she stands on the screen now.
    void stand();
    /// Her soles, as a fraction of her height from the top of her picture.
    float soles = 0;
};

}  // namespace bellacove::game
