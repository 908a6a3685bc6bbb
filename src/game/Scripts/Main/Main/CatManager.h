#pragma once
// Picks which cat stands in the shop each time the main scene starts.

#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class CatManager : public engine::Component {
public:
    CatManager() { expose("catList", catList); }
    std::string_view typeName() const override { return "CatManager"; }
    void onStart() override { ShowRandCat(); }

    void ShowRandCat();

    std::vector<engine::Element*> catList;
};

}  // namespace bellacove::game
