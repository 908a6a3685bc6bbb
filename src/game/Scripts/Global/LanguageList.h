#pragma once
// One button of the language picker: it marks itself when it is the current language and
// switches the game to its language when pressed.

#include "engine/Component.h"

namespace bellacove::game {

class LanguageList : public engine::Component {
public:
    int index = 0;  ///< the button's position, read from its tag
    engine::Element* text_Description = nullptr;

    LanguageList();
    std::string_view typeName() const override { return "LanguageList"; }
    void onCreate() override;
    void onEnable() override;

    void Btn_ChangeLanguage();
};

}  // namespace bellacove::game
