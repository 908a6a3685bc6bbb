#pragma once
// Tints the play background with the colour of the current shop level.

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class PlayBgColor : public engine::Component {
public:
    struct Color32 {
        uint8_t r, g, b, a;
    };

    /// One colour per shop level, filled when the scene starts.
    std::vector<Color32> strList_ColorList;

    std::string_view typeName() const override { return "PlayBgColor"; }
    void onStart() override;
};

}  // namespace bellacove::game
