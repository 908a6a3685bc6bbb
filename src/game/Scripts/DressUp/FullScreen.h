#pragma once
// Hides the dressing interface so the character can be seen alone, and brings it back.

#include "engine/Component.h"

namespace bellacove::game {

class FullScreen : public engine::Component {
public:
    FullScreen();
    std::string_view typeName() const override { return "FullScreen"; }
    void onStart() override;

    void OpenFullScreen();
    void CloseFullScreen();

    engine::Element* uiDress = nullptr;
    engine::Element* btn_CloseFullScreen = nullptr;
};

}  // namespace bellacove::game
