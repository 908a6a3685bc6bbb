#pragma once
// One entry view of the management list: hidden when created, and each time it shows it
// takes the step at its tag's position and prices it against the cash in the wallet.

#include <string>

#include "engine/Component.h"

namespace bellacove::game {

class ManagementList : public engine::Component {
public:
    engine::Element* icon_Furniture = nullptr;
    engine::Element* textDescription = nullptr;
    engine::Element* textPrice = nullptr;
    engine::Element* btn_Confirm = nullptr;

    int index = -1;  ///< the step's position in the manager's lists; -1 before it is shown
    int price = 0;
    std::string strImage;

    ManagementList();
    std::string_view typeName() const override { return "ManagementList"; }
    void onCreate() override;
    void onEnable() override;

    void Btn_Confirm();
};

}  // namespace bellacove::game
