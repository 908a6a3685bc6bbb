#pragma once
// Hides the dressing interface so the character can be seen alone, and brings it back. Alone,
// she steps forward into the room: larger, her soles on the floor in front of the furniture,
// at the same height of every screen (the room's camera keeps the wall's foot there too).

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class FullScreen : public engine::Component {
public:
    FullScreen();
    std::string_view typeName() const override { return "FullScreen"; }
    void onStart() override;

    void OpenFullScreen();
    void CloseFullScreen();

    static constexpr float kCloseUpScale = 1.45f;
    static constexpr float kSolesOnScreen = 0.72f;  ///< from the top, of the game's height
    static constexpr float kSoles = 0.935f;         ///< the character art's soles, from its top

    engine::Element* uiDress = nullptr;
    engine::Element* btn_CloseFullScreen = nullptr;
    engine::Element* character = nullptr;  ///< the player's character, an interface element

private:
    engine::Vec2 characterAt_;
    engine::Vec2 characterScale_{1, 1};
    bool steppedForward_ = false;
};

}  // namespace bellacove::game
