#pragma once
// The cash shop, open from the fourth shop on: special dress items of any shop, bought with
// cash one by one or all at once, and the hub icon that shows while any is left to buy.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class CashShopManager : public engine::Component {
public:
    static CashShopManager* instance;
    /// The first shop level whose hub offers the cash shop.
    static constexpr int kOpenLevel = 3;

    engine::Element* panel_CashShop = nullptr;
    std::vector<engine::Element*> btnList_DressItem;
    engine::Element* textTitle = nullptr;
    engine::Element* textConfirm_Buy = nullptr;
    engine::Element* textTotalPrice = nullptr;
    engine::Element* textConfirm_BuyAll = nullptr;
    engine::Element* panel_CashShopBuy = nullptr;
    engine::Element* image_BuyItem = nullptr;
    engine::Element* textPrice = nullptr;
    engine::Element* textCategory = nullptr;
    engine::Element* btn_Confirm_Buy = nullptr;
    engine::Element* icon_CashShop = nullptr;
    engine::Element* btn_Confirm_BuyAll = nullptr;

    std::vector<std::string> strList_Tab;
    std::vector<std::string> strList_TabName;
    std::vector<std::string> strList_DressCategory;
    std::vector<std::string> strList_DressImage;
    static std::vector<int> intList_DressPrice;
    std::vector<std::string> strList_ItemBuyAll_Name;
    std::string strDressItemImage;
    int price = 0;
    int index = 0;
    int index_Tab = 0;
    int totalPrice = 0;

    CashShopManager();
    ~CashShopManager() override;
    std::string_view typeName() const override { return "CashShopManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenCashShop();
    void Btn_CloseCashShop();
    void Btn_DressItem();
    void Btn_Confirm_Buy();
    void Btn_CloseCashShopBuy();
    void Btn_Confurm_BuyAll();
    /// Loads the catalogue for the saved shop level and shows the icon while any of it is
    /// unowned.
    void CheckShopIcon();

private:
    void DataDressTab();
    void DataDressItem();
    void SetTag();
    void SetImage();
    void SetShowItem();
    static void HideOrShowList(const std::vector<engine::Element*>& listName, bool boolean);
};

}  // namespace bellacove::game
