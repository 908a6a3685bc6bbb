#pragma once
// Shows the shop's look in the main scene: the reached shop the player chose, or the current
// one before the first move; showing a look again refreshes its interior pieces.

#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShopManager : public engine::Component {
public:
    static ShopManager* instance;

    /// The shop looks, look i for shop level i; each look's name is its shop id.
    std::vector<engine::Element*> shopList;

    ShopManager();
    ~ShopManager() override;
    std::string_view typeName() const override { return "ShopManager"; }
    void onCreate() override;
    void onStart() override;

    void ShopListRefresh();
    void ShowChangeSkin();

private:
};

}  // namespace bellacove::game
