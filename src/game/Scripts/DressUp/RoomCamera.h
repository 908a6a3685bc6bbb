#pragma once
// The dress-up scene's camera on the room: a tall phone sees the room's whole height and
// crops its sides; a wider screen comes closer so the wall still reaches both edges.

#include "engine/Component.h"

namespace bellacove::game {

class RoomCamera : public engine::Component {
public:
    /// Half of the room's width in world units (the wall and floor are 11 across).
    static constexpr float kHalfWidth = 5.5f;
    /// Half of the height a tall phone sees.
    static constexpr float kHalfHeight = 9.6f;

    std::string_view typeName() const override { return "RoomCamera"; }
    void onCreate() override { fit(); }
    void onUpdate(float) override { fit(); }

private:
    void fit();
};

}  // namespace bellacove::game
