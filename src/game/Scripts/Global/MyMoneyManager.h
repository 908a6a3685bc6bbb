#pragma once
// The wallet: coins and cash, what every shop spends and every checkout adds. Adding money
// also feeds the current shop's balance that its goals measure, and counts the shown
// amount up over about a second.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class MyMoneyManager : public engine::Component {
public:
    static MyMoneyManager* instance;
    static constexpr int kOrderRaised = 11;  ///< above the shop panels
    static constexpr int kOrderNormal = 0;

    MyMoneyManager();
    ~MyMoneyManager() override;
    std::string_view typeName() const override { return "MyMoneyManager"; }
    void onCreate() override;
    void onStart() override;

    void ShowMyMoney();
    void AddMoney(const std::string& moneyType, int addMoney);
    void LoseMoney(const std::string& moneyType, int loseMoney);
    void UI_SortUp();
    void UI_SortDown();
    void UI_Show();
    void UI_Hide();
    void HideEffect();

    /// Counts the text up from current to target, per frame, in about one second.
    engine::Sequence Count(float target, float current, engine::Element* textMoney);

    engine::Element* textMyCoin = nullptr;
    engine::Element* textMyCash = nullptr;
    std::vector<engine::Element*> effect_Coin;
    std::vector<engine::Element*> effect_Cash;

private:
    static void writeAmount(engine::Element* text, long long amount);
    static void replay(const std::vector<engine::Element*>& effects);
};

}  // namespace bellacove::game
