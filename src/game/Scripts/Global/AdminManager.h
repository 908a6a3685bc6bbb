#pragma once
// The developer panel: cheats that set up a test state by writing the preferences store
// directly (money, ownership, guests, the daily ad count, the whole save). It is built only
// for a developer run (the window app's --developer, and always in the QA driver).

#include <string_view>

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace bellacove::game {

class AdminManager : public engine::Component {
public:
    static AdminManager* instance;

    engine::Element* panelAdmin = nullptr;

    AdminManager();
    ~AdminManager() override;
    std::string_view typeName() const override { return "AdminManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenAdmin();
    void Btn_CloseAdmin();
    void Btn_SaveReset();
    void Shop_Save();
    void Body_Save();
    void Room_Reset();
    void Dress_Save();
    void Dress_Reset();
    void Coin_Add();
    void Coin_Full();
    void Coin_Reset();
    void Cash_Add();
    void Cash_Full();
    void Cash_Reset();
    void Guest_Reset();
    void ShopData_Save();
    void TodayAdsCount_Reset();
    void ShopMoney_Full();
    void GoToDressUp();

private:
    /// "saveMyDress" + image := value for every dress row.
    void DataDress(int value);
    engine::Sequence ExitGame();
    static void showMoney();
};

}  // namespace bellacove::game
