#pragma once
// The dress stock shop: the current shop's items not yet owned, bought one by one or all at
// once with coins, and the buy panel that the play screen also opens for a missing item.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShoppingManager : public engine::Component {
public:
    static ShoppingManager* instance;

    engine::Element* panel_Shopping = nullptr;
    std::vector<engine::Element*> btnList_DressItem;
    engine::Element* textTitle = nullptr;
    engine::Element* textConfirm_Buy = nullptr;
    engine::Element* textDescription = nullptr;
    engine::Element* panel_ShoppingBuy = nullptr;
    engine::Element* image_BuyItem = nullptr;
    engine::Element* textPrice = nullptr;
    engine::Element* textCategory = nullptr;
    engine::Element* btn_Confirm_Buy = nullptr;
    engine::Element* icon_Alarm = nullptr;
    engine::Element* textTotalPrice = nullptr;
    engine::Element* textConfirm_BuyAll = nullptr;
    engine::Element* btn_Confirm_BuyAll = nullptr;

    std::vector<std::string> strList_Tab;
    std::vector<std::string> strList_TabName;
    std::vector<std::string> strList_DressCategory;
    std::vector<std::string> strList_DressImage;
    static std::vector<int> intList_DressPrice;
    std::vector<std::string> strList_ItemBuyAll_Name;
    static bool boolBuyPlayItem;
    std::string strDressItemImage;
    int totalPrice = 0;
    int price = 0;
    int index = 0;
    int index_Tab = 0;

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
    void SetTag();
    void SetImage();
    void SetShowItem();
    void SetGetItemInfo();
    static void HideOrShowList(const std::vector<engine::Element*>& listName, bool boolean);
};

}  // namespace bellacove::game
