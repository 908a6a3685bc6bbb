#pragma once
// Keeps a hint beside the control it is about: each frame it puts its element's centre at an
// offset from the top centre of another element of the canvas, wherever the layout placed
// that one (the hub's row of buttons changes with what the shop has opened), and inside the
// screen's width.

#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class PointAt : public engine::Component {
public:
    /// `targetPath`: the element pointed at, a path under the canvas; `offset`: from its top
    /// centre to this element's centre, in reference pixels.
    PointAt(std::string targetPath, engine::Vec2 offset)
        : targetPath_(std::move(targetPath)), offset_(offset) {}
    std::string_view typeName() const override { return "PointAt"; }
    void onEnable() override { place(); }
    void onUpdate(float) override { place(); }

private:
    void place();

    std::string targetPath_;
    engine::Vec2 offset_;
};

}  // namespace bellacove::game
