#pragma once
// Keeps a world picture covering everything the camera sees, at the picture's own shape:
// tall phones crop its sides, wider screens its top and bottom, nothing is stretched.

#include "engine/Component.h"

namespace bellacove::game {

class CoverCamera : public engine::Component {
public:
    std::string_view typeName() const override { return "CoverCamera"; }
    void onCreate() override { fit(); }
    void onUpdate(float) override { fit(); }

private:
    void fit();
};

}  // namespace bellacove::game
