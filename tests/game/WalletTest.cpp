// Coins and cash: adding feeds the shop balance and counts up; spending does not.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/Scripts/Global/MyMoneyManager.h"

namespace bellacove::game::testing {
namespace {

class WalletTest : public MiniGameTest {
protected:
    std::string coinText() { return MyMoneyManager::instance->textMyCoin->text().text; }
    std::string cashText() { return MyMoneyManager::instance->textMyCash->text().text; }
};

TEST_F(WalletTest, AddingCountsUpInAboutASecond) {
    playIntoMain();
    EXPECT_EQ(coinText(), "1,200");
    MyMoneyManager::instance->AddMoney("Coin", 300);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 1500);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), 1500);
    game().run(0.5);
    int shown = std::stoi(coinText().erase(1, 1));
    EXPECT_GT(shown, 1300);
    EXPECT_LT(shown, 1500);
    game().run(0.55);
    EXPECT_EQ(coinText(), "1,500");
    for (auto* e : MyMoneyManager::instance->effect_Coin) EXPECT_TRUE(e->activeInTree());
}

TEST_F(WalletTest, AddingPastTheLargestStoredAmountHoldsThere) {
    playIntoMain();
    constexpr int kMost = 2147483647;
    prefs().setInt("saveMyCoin", kMost - 100);
    prefs().setInt("saveShopMoneyCoin", kMost - 5);
    MyMoneyManager::instance->AddMoney("Coin", 300);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), kMost);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), kMost);
    game().run(1.1);
    EXPECT_EQ(coinText(), "2,147,483,647");
}

TEST_F(WalletTest, SpendingChangesOnlyTheWallet) {
    playIntoMain();
    prefs().setInt("saveMyCash", 120);
    prefs().setInt("saveShopMoneyCash", 40);
    MyMoneyManager::instance->LoseMoney("Cash", 50);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 70);
    EXPECT_EQ(cashText(), "70");
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 40);
}

TEST_F(WalletTest, NothingToCountShowsAtOnce) {
    playIntoMain();
    MyMoneyManager::instance->AddMoney("Coin", 0);
    game().frames(1);
    EXPECT_EQ(coinText(), "1,200");
}

TEST_F(WalletTest, SortingDownHidesTheEffectsWhileTheCountGoesOn) {
    playIntoMain();
    auto& money = *MyMoneyManager::instance;
    money.UI_SortUp();
    EXPECT_EQ(money.element().drawingOrder(), 11);
    money.AddMoney("Cash", 25);
    money.AddMoney("Coin", 60);
    game().run(0.2);
    money.UI_SortDown();
    EXPECT_EQ(money.element().drawingOrder(), 0);
    for (auto* e : money.effect_Cash) EXPECT_FALSE(e->activeInTree());
    game().run(1);
    EXPECT_EQ(cashText(), "25");
    EXPECT_EQ(coinText(), "1,260");
}

TEST_F(WalletTest, AmountsUseTheCulturesSeparator) {
    options().culture = "de_DE";
    playIntoMain();
    EXPECT_EQ(coinText(), "1.200");
}

}  // namespace
}  // namespace bellacove::game::testing
