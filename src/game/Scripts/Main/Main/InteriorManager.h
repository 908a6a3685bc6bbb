#pragma once
// The shop-interior refresh: the hammer at work, then the finished shop with its name, then
// the main scene anew. Plays each time its object is shown (after the intro, and when the
// player moves on to the next shop).

#include "engine/Component.h"

namespace bellacove::game {

class InteriorManager : public engine::Component {
public:
    static constexpr const char* kDefaultShopName = "Bellacove";

    InteriorManager();
    std::string_view typeName() const override { return "InteriorManager"; }
    void onCreate() override;
    void onEnable() override;

    engine::Sequence RefreshScene();
    /// The shop name as shown: the saved one, or "Bellacove" when it is blank.
    static std::string shownShopName();

    engine::Element* image_Hammer = nullptr;
    engine::Element* image_Effect = nullptr;
    engine::Element* image_Message = nullptr;
    engine::Element* text_Description_Interior = nullptr;
    engine::Element* text_ShopName = nullptr;
};

}  // namespace bellacove::game
