#pragma once
// The furniture shop: every priced piece of the furniture table, locked until its shop level,
// bought with cash one by one or all opened pieces at once, for the player's own room.

#include <string>
#include <vector>

#include "game/Scripts/Main/Shopping/ShopManagerBase.h"

namespace bellacove::game {

class RoomShopManager : public ShopManagerBase {
public:
    static RoomShopManager* instance;

    engine::Element* panel_RoomShop = nullptr;
    /// Cell i shows catalogue piece i and carries a RoomShopItem.
    std::vector<engine::Element*> btnList_RoomItem;
    engine::Element* textDescription = nullptr;
    engine::Element* panel_RoomShopBuy = nullptr;

    // The catalogue in table order, read by the cells.
    static std::vector<std::string> strList_ItemImage;
    static std::vector<int> intList_ItemLevel;
    static std::vector<int> intList_ItemPrice;
    /// What a locked cell says: the shop it opens at, "{0}" standing for the shop's number.
    static std::string strLocked;
    std::vector<std::string> strList_RoomItemCategory;
    std::vector<std::string> strList_FurnitureTab_Category;
    std::vector<std::string> strList_FurnitureTab_Name;
    std::string strRoomItemImage;

    RoomShopManager();
    ~RoomShopManager() override;
    std::string_view typeName() const override { return "RoomShopManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenRoomShop();
    void Btn_CloseRoomShop();
    void Btn_RoomItem();
    void Btn_Confirm_Buy();
    void Btn_CloseRoomShopBuy();
    void Btn_Confurm_BuyAll();

private:
    void DataFurnitureTab();
    void DataRoomItem();
    void SearchingFurnitureTab(const std::string& tab);
};

}  // namespace bellacove::game
