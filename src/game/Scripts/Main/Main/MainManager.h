#pragma once
// The hub's measure of the current shop: the goals (the shop's earnings against the prices
// of its stock and of its management steps), the gauge (stock owned and steps done), the
// goals panel and the hub buttons the shop level opens.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class MainManager : public engine::Component {
public:
    static MainManager* instance;
    static bool boolSkinChange;

    std::vector<std::string> strList_DressImage;
    std::vector<int> intList_ManagementId;
    int totalPrice_Shopping = 0;
    int totalPrice_Management = 0;
    int gageMaxCount = 0;
    float gageW = 330;
    float gageH = 15;
    /// The goals card's height without and with the cleared shop's message under the goals:
    /// it is as tall as what it shows.
    float goalsCardShort = 910;
    float goalsCardTall = 1180;

    engine::Element* image_Gage = nullptr;
    engine::Element* panel_Goals = nullptr;
    engine::Element* textTitle = nullptr;
    engine::Element* text_Description_Coin = nullptr;
    engine::Element* text_Description_Cash = nullptr;
    engine::Element* text_Cost_Coin = nullptr;
    engine::Element* text_Cost_Cash = nullptr;
    engine::Element* text_Description_Upgrade = nullptr;
    engine::Element* text_CompleteMessage = nullptr;
    engine::Element* image_Check_Coin = nullptr;
    engine::Element* image_Check_Cash = nullptr;
    engine::Element* image_CheckCircle_Coin = nullptr;
    engine::Element* image_CheckCircle_Cash = nullptr;
    engine::Element* image_CompleteMessage = nullptr;
    engine::Element* btn_GoToDressUp = nullptr;
    engine::Element* btn_RoomShop = nullptr;
    engine::Element* btn_DesignBag = nullptr;

    MainManager();
    ~MainManager() override;
    std::string_view typeName() const override { return "MainManager"; }
    void onCreate() override;
    void onStart() override;

    void CheckTotalPrice();
    void CheckGageCount();
    void SetGoals();
    void CheckFurnitureCount();
    void Btn_GoToDressUp();
    void Btn_CloseGoals();

private:
    bool loaded_ = false;  ///< both tables were read: the totals are whole
};

}  // namespace bellacove::game
