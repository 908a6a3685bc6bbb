#pragma once
// The cash shop, open from the fourth shop on: special dress items of any shop, bought with
// cash one by one or all at once, and the hub icon that shows while any is left to buy.

#include <string>
#include <vector>

#include "game/Scripts/Main/Shopping/DressShopBase.h"

namespace bellacove::game {

class CashShopManager : public DressShopBase {
public:
    static CashShopManager* instance;
    /// The first shop level whose hub offers the cash shop.
    static constexpr int kOpenLevel = 3;

    engine::Element* panel_CashShop = nullptr;
    engine::Element* panel_CashShopBuy = nullptr;
    engine::Element* icon_CashShop = nullptr;

    /// Cash price of catalogue item i, read by the cells.
    static std::vector<int> intList_DressPrice;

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
};

}  // namespace bellacove::game
