#pragma once
// Runs once in the life of an installation: gives a new player her starting coins, the
// first shop, the starting items and a default outfit, then plays the interior refresh.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class IntroManager : public engine::Component {
public:
    static IntroManager* instance;
    static constexpr int kStartingCoins = 1200;

    IntroManager();
    ~IntroManager() override;
    std::string_view typeName() const override { return "IntroManager"; }
    void onCreate() override { instance = this; }
    void onStart() override;

    void DataShop();
    void DataDress();
    void SetDefaultDress();
    /// Tints every item of the category `tab`, worn or not.
    void SetChangeColor(const std::string& hexCode, const std::string& tab);

    std::vector<std::string> strList_DressCategory;
    std::vector<std::string> strList_DressImage;
    engine::Element* panel_Interior = nullptr;
};

}  // namespace bellacove::game
