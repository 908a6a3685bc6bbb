#pragma once
// The move through the series of shops: the upgrade panel with one entry per shop, its
// badge, the confirmation, and the clearing of one shop's progress and set-up of the next.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShopUpgradeManager : public engine::Component {
public:
    static ShopUpgradeManager* instance;

    engine::Element* panel_ShopUpgrade = nullptr;
    std::vector<engine::Element*> shopList;
    engine::Element* text_Title = nullptr;
    engine::Element* text_Description = nullptr;
    engine::Element* icon_CheckAlarm = nullptr;
    engine::Element* panel_StartInterior = nullptr;
    engine::Element* text_Description_StartInterior = nullptr;
    engine::Element* textTitleStartInterior = nullptr;    ///< the confirmation's ribbon
    engine::Element* textConfirmStartInterior = nullptr;  ///< the word on its confirm button
    engine::Element* panel_Interior = nullptr;

    static std::vector<int> intList_ShopId;
    static std::vector<std::string> strList_ShopName;

    ShopUpgradeManager();
    ~ShopUpgradeManager() override;
    std::string_view typeName() const override { return "ShopUpgradeManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenShopUpgrade();
    void Btn_CloseShopUpgrade();
    void CheckAlarm();
    void Btn_ShopUpgrade(int myLevel);
    void Btn_CloseStartInterior();
    void Btn_Confirm_StartInterior();

    /// Finishes a move to the next shop that was cut short; true when there was one.
    static bool FinishInterruptedMove();

private:
    void DataShop();
    /// Clears the shop's progress and sets up shop level `level`; every step can run again.
    static void MoveToShop(int level);
    static void ResetShop();
    static void ResetUpgradeDress(const std::vector<std::string>& tabs);
    static void DataNewShop(int level, int id, int maxTime, int playerRate, int adsRate,
                            int guestCash);

    bool moving_ = false;  ///< the move is under way: a second confirm must not move again
};

}  // namespace bellacove::game
