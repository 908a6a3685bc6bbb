#pragma once
// One shop of the upgrade panel: passed (ticked), current (the upgrade button) or locked
// (grey, with a lock). A line at the cell's foot says where the shop stands: done, what is
// left before the next one opens, or when a locked one opens. Hidden when created; refreshes
// itself each time the panel shows it.

#include "engine/Component.h"

namespace bellacove::game {

class ShopUpgradeList : public engine::Component {
public:
    engine::Element* icon_Shop = nullptr;
    engine::Element* icon_Check = nullptr;
    engine::Element* icon_Locker = nullptr;
    engine::Element* btn_Upgrade = nullptr;
    engine::Element* btn_ChangeSkin = nullptr;
    engine::Element* text_ShopName = nullptr;
    engine::Element* text_Status = nullptr;
    int index = 0;

    ShopUpgradeList();
    std::string_view typeName() const override { return "ShopUpgradeList"; }
    void onCreate() override;
    void onEnable() override;

    void Btn_Upgrade();
    void Btn_ChangeSkin();
};

}  // namespace bellacove::game
