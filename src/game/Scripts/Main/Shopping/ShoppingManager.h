#pragma once
// The dress stock shop: the current shop's items not yet owned, bought one by one or all at
// once with coins, and the buy panel that the play screen also opens for a missing item.

#include <string>
#include <vector>

#include "game/Scripts/Main/Shopping/DressShopBase.h"

namespace bellacove::game {

class ShoppingManager : public DressShopBase {
public:
    static ShoppingManager* instance;

    engine::Element* panel_Shopping = nullptr;
    engine::Element* textDescription = nullptr;
    engine::Element* panel_ShoppingBuy = nullptr;  ///< over the list or over the play screen
    engine::Element* icon_Alarm = nullptr;

    /// Coin price of stock item i, read by the cells.
    static std::vector<int> intList_DressPrice;
    /// The open buy panel was opened from the play screen.
    static bool boolBuyPlayItem;

    ShoppingManager();
    ~ShoppingManager() override;
    std::string_view typeName() const override { return "ShoppingManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenShopping();
    void Btn_CloseShopping();
    void Btn_DressItem();
    void Btn_Confirm_Buy();
    void Btn_CloseShoppingBuy();
    void Btn_Confirm_BuyAll();
    void CheckAlarm();
    /// Opens the buy panel for a requested item the player lacks (from the play screen).
    void Btn_BuyPlayItem(const std::string& playItemImage);

private:
    void DataDressTab();
    void DataDressItem();
    /// Price and category line of strDressItemImage; false when it is not of this stock.
    bool SetGetItemInfo();
};

}  // namespace bellacove::game
