#pragma once
// The player's own character in the main scene, wearing the outfit saved in dress-up.

#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class MyCharacterManager : public engine::Component {
public:
    static MyCharacterManager* instance;

    MyCharacterManager();
    ~MyCharacterManager() override;
    std::string_view typeName() const override { return "MyCharacterManager"; }
    void onCreate() override;
    void onStart() override;

    /// Shows each layer whose saved::dress(name) is exactly 1, tinted with its saved code; a
    /// layer without a code that parses takes its category's natural default (Tint.h).
    void ShowMyDress();

    /// Layer elements, each named after its dress item's image.
    std::vector<engine::Element*> imageList_Dress;
    engine::Element* ani_MyCharacter = nullptr;
};

}  // namespace bellacove::game
