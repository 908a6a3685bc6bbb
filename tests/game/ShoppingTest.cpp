// The dress stock shop: the list of what is not yet owned, one purchase, buy-all, the buy
// panel opened from the play screen and the alarm badge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GuestShopContent.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/PricePlate.h"
#include "game/Scripts/Main/Main/StageCamera.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "game/Scripts/Main/Shop/ShelfStock.h"
#include "game/Scripts/Main/Shopping/ShoppingItem.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"

namespace bellacove::game::testing {
namespace {

// The first shop's stock in the mini dress table, in table order:
// 0 109_D_Top01 100, 1 110_D_Bottom01 120, 2 111_D_Socks01 50, 3 112_D_Shoes01 80,
// 4 113_D_Hat01 90, 5 109_D_Top02 150. The intro owns all but the last.
class ShoppingTest : public GuestShopTest {
protected:
    ShoppingManager& shop() { return *ShoppingManager::instance; }
    engine::Element* cell(int i) { return shop().btnList_DressItem[static_cast<size_t>(i)]; }

    /// Into the main scene with only the given stock positions unowned and the goals closed.
    void openWithUnowned(std::initializer_list<int> unowned, int coins) {
        playIntoMain();
        static const char* kStock[] = {"109_D_Top01",   "110_D_Bottom01", "111_D_Socks01",
                                       "112_D_Shoes01", "113_D_Hat01",    "109_D_Top02"};
        for (int i = 0; i < 6; ++i)
            prefs().setInt(std::string("saveMyDress") + kStock[i],
                           std::find(unowned.begin(), unowned.end(), i) == unowned.end());
        prefs().setInt("saveMyCoin", coins);
        prefs().setInt("saveGoals", 1);
        reloadMain();
        tap(host().find("Canvas/HubButtons/Btn_OpenShopping"));
        ASSERT_TRUE(shop().panel_Shopping->activeInTree());
    }
    std::vector<int> shownCells() {
        std::vector<int> out;
        for (size_t i = 0; i < shop().btnList_DressItem.size(); ++i)
            if (cell(static_cast<int>(i))->activeInTree()) out.push_back(static_cast<int>(i));
        return out;
    }
    std::string cellPrice(int i) { return cell(i)->get<ShoppingItem>()->textPrice->text().text; }
    bool pressable(engine::Element* e) { return e->button().pressable; }
    int coinSounds() {
        const auto& events = game().audio().events();
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [](const auto& e) { return e.path == "Sound/Coin"; }));
    }
};

// WCAG's contrast ratio of two opaque colours.
double contrast(engine::Color a, engine::Color b) {
    auto luminance = [](engine::Color c) {
        auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ShoppingTest, ListShowsTheUnownedStockPricedAgainstTheWallet) {
    openWithUnowned({1, 4, 5}, 1200);
    EXPECT_EQ(shop().textTitle->text().text, "● Dress shop");
    EXPECT_EQ(shop().textDescription->text().text, "★ Buy stock and improve the shop");
    EXPECT_EQ(shop().textConfirm_BuyAll->text().text, "Buy all");
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderRaised);
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(cell(5)->find("Icon")->sprite().path, "Icon/Dress/I_109_D_Top02");
    EXPECT_EQ(cellPrice(1), "<color=#FFFFFF>120</color>");
    EXPECT_EQ(shop().textTotalPrice->text().text, "<color=#ffffff>360</color>");
    EXPECT_TRUE(pressable(shop().btn_Confirm_BuyAll));
    EXPECT_EQ(shop().btn_Confirm_BuyAll->sprite().path, "UI/UI_Confirm_Active_Short");
    EXPECT_FALSE(shop().text_ShortOfMoney->activeInTree());

    // A white price sits on a deep plate, a red one on a light plate, each at 4.5:1 or more.
    const engine::Color red{0x91 / 255.f, 0, 0, 1};
    EXPECT_GE(contrast(PricePlate::kDeep, engine::Color::white()), 4.5);
    EXPECT_GE(contrast(PricePlate::kLight, red), 4.5);
    auto plate = [&](int i) { return cell(i)->find("PriceTag")->sprite().tint; };

    // Coins equal to a price afford it; below the total, buy-all is off while the cheaper
    // cells stay pressable.
    struct Case {
        int coins;
        bool top02;
    };
    for (auto c : {Case{150, true}, Case{149, false}}) {
        prefs().setInt("saveMyCoin", c.coins);
        tap(shop().panel_Shopping->find("Card/Btn_Close"));
        tap(host().find("Canvas/HubButtons/Btn_OpenShopping"));
        EXPECT_EQ(pressable(cell(5)), c.top02) << c.coins;
        EXPECT_EQ(cellPrice(5),
                  c.top02 ? "<color=#FFFFFF>150</color>" : "<color=#910000>150</color>");
        EXPECT_TRUE(pressable(cell(1)));
        EXPECT_TRUE(pressable(cell(4)));
        EXPECT_EQ(shop().textTotalPrice->text().text, "<color=#910000>360</color>");
        EXPECT_FALSE(pressable(shop().btn_Confirm_BuyAll));
        EXPECT_EQ(shop().btn_Confirm_BuyAll->sprite().path, "UI/UI_Confirm_Inactive_Short");
        // ... and says why.
        EXPECT_TRUE(shop().text_ShortOfMoney->activeInTree());
        game().frames(1);
        // ... under the list, not over its last row.
        const engine::RectF list = shop().panel_Shopping->find("Card/List")->screenRect;
        EXPECT_GE(shop().text_ShortOfMoney->screenRect.y, list.y + list.h) << c.coins;
        EXPECT_EQ(plate(5), c.top02 ? PricePlate::kDeep : PricePlate::kLight) << c.coins;
        EXPECT_EQ(plate(1), PricePlate::kDeep);
    }
    // An unaffordable cell takes no press.
    tap(cell(5));
    EXPECT_FALSE(shop().panel_ShoppingBuy->activeInTree());
}

// Coins exactly equal to the amount afford it, both in colour and in what can be pressed:
// the total of the buy-all area and the price of the buy panel opened from the play screen.
TEST_F(ShoppingTest, CoinsEqualToTheAmountAffordIt) {
    openWithUnowned({1, 4, 5}, 360);
    EXPECT_EQ(shop().textTotalPrice->text().text, "<color=#ffffff>360</color>");
    EXPECT_TRUE(pressable(shop().btn_Confirm_BuyAll));
    EXPECT_EQ(shop().btn_Confirm_BuyAll->sprite().path, "UI/UI_Confirm_Active_Short");
    tap(shop().panel_Shopping->find("Card/Btn_Close"));

    prefs().setInt("saveMyCoin", 150);
    shop().Btn_BuyPlayItem("109_D_Top02");
    EXPECT_EQ(shop().textPrice->text().text, "<color=#FFFFFF>150</color>");
    EXPECT_TRUE(pressable(shop().btn_Confirm_Buy));
    EXPECT_EQ(shop().btn_Confirm_Buy->sprite().path, "UI/UI_Confirm_Active");
    tap(shop().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveMyDress109_D_Top02"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 0);
}

TEST_F(ShoppingTest, BuyingOneLeavesTheShopBalanceAlone) {
    openWithUnowned({1, 5}, 1200);
    int balance = prefs().getInt("saveShopMoneyCoin");
    tap(cell(5));
    ASSERT_TRUE(shop().panel_ShoppingBuy->activeInTree());
    EXPECT_EQ(shop().image_BuyItem->sprite().path, "Icon/Dress/I_109_D_Top02");
    EXPECT_EQ(shop().textPrice->text().text, "150");
    EXPECT_EQ(shop().textCategory->text().text, "● Tops");
    EXPECT_EQ(shop().textConfirm_Buy->text().text, "Buy");
    EXPECT_TRUE(pressable(shop().btn_Confirm_Buy));
    EXPECT_EQ(shop().btn_Confirm_Buy->sprite().path, "UI/UI_Confirm_Active");

    game().audio().clear();
    tap(shop().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveMyDress109_D_Top02"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 1050);
    EXPECT_EQ(MyMoneyManager::instance->textMyCoin->text().text, "1,050");
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), balance);
    EXPECT_FALSE(shop().panel_ShoppingBuy->activeInTree());
    EXPECT_TRUE(shop().panel_Shopping->activeInTree());
    EXPECT_EQ(shownCells(), std::vector<int>{1});
    EXPECT_EQ(shop().textTotalPrice->text().text, "<color=#ffffff>120</color>");
    EXPECT_EQ(coinSounds(), 1);
}

TEST_F(ShoppingTest, BuyAllTakesTheTotalFromTheWalletAndTheShopBalance) {
    openWithUnowned({1, 4, 5}, 1200);
    prefs().setInt("saveShopMoneyCoin", 2000);
    EXPECT_FALSE(shop().textEmpty->activeInTree());
    game().frames(1);
    const engine::Element& card = *shop().panel_Shopping->find("Card");
    // The card keeps to its one row of three cells, far short of its full height.
    EXPECT_LT(card.screenRect.h, 900 * host().canvasScale());
    tap(shop().btn_Confirm_BuyAll);
    for (const char* image : {"110_D_Bottom01", "113_D_Hat01", "109_D_Top02"})
        EXPECT_EQ(prefs().getInt(std::string("saveMyDress") + image), 1) << image;
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 840);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), 1640);
    // The list stays open and empty; nothing is left to buy.
    EXPECT_TRUE(shop().panel_Shopping->activeInTree());
    EXPECT_TRUE(shop().btn_Confirm_BuyAll->activeInTree());
    EXPECT_TRUE(shownCells().empty());
    // It says so, on a card that keeps to the message.
    EXPECT_TRUE(shop().textEmpty->activeInTree());
    EXPECT_EQ(shop().textEmpty->text().text, "All stocked!");
    game().frames(1);
    const auto& message = shop().textEmpty->screenRect;
    EXPECT_LT(card.screenRect.h, 900 * host().canvasScale());
    EXPECT_GE(message.y, card.screenRect.y);
    EXPECT_LE(message.y + message.h, card.screenRect.y + card.screenRect.h);
    EXPECT_EQ(shop().textTotalPrice->text().text, "<color=#ffffff>0</color>");
    EXPECT_FALSE(pressable(shop().btn_Confirm_BuyAll));
    EXPECT_EQ(shop().btn_Confirm_BuyAll->sprite().path, "UI/UI_Confirm_Inactive_Short");
}

// What the shop owns of its stock stands on the look's shelves (left of the window, which the
// player's card does not cover, first), and a purchase puts it there at once.
TEST_F(ShoppingTest, TheShelvesShowTheStockOwned) {
    openWithUnowned({1, 4, 5}, 1200);
    auto shelved = [] {
        std::vector<std::string> out;
        for (auto* e : ShelfStock::instance->itemList)
            if (e->activeInTree()) out.push_back(e->sprite().path);
        return out;
    };
    EXPECT_EQ(shelved(),
              (std::vector<std::string>{"Icon/Dress/I_109_D_Top01", "Icon/Dress/I_111_D_Socks01",
                                        "Icon/Dress/I_112_D_Shoes01"}));
    tap(cell(5));
    tap(shop().btn_Confirm_Buy);
    EXPECT_EQ(shelved(),
              (std::vector<std::string>{"Icon/Dress/I_109_D_Top01", "Icon/Dress/I_111_D_Socks01",
                                        "Icon/Dress/I_112_D_Shoes01", "Icon/Dress/I_109_D_Top02"}));
    // On every screen shape they show below the interface's top rows, clear of the settings
    // button beside the shelves.
    for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, {1242, 2688}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        host().setScreenSize(screen);
        game().frames(2);
        const float top = StageCamera::kTopBand * host().canvasScale();
        const engine::RectF settings = host().find("Canvas/Btn_Settings")->screenRect;
        for (auto* e : ShelfStock::instance->itemList) {
            if (!e->activeInTree()) continue;
            const engine::RectF r = e->screenRect;
            EXPECT_GT(r.x, 0) << e->path();
            EXPECT_LT(r.x + r.w, screen.x / 2) << e->path();
            EXPECT_LT(r.y + r.h, screen.y / 2) << e->path();  // on the wall, not the floor
            EXPECT_GE(r.y, top) << e->path();
            EXPECT_FALSE(r.x < settings.x + settings.w && settings.x < r.x + r.w &&
                         r.y < settings.y + settings.h && settings.y < r.y + r.h)
                << e->path();
        }
    }
}

TEST_F(ShoppingTest, AlarmBadgeOnlyOnceTheGoalsAreMetWithStockLeft) {
    openWithUnowned({5}, 1200);
    tap(shop().panel_Shopping->find("Card/Btn_Close"));
    EXPECT_FALSE(shop().icon_Alarm->activeInTree());
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderNormal);

    prefs().setInt("saveClearShop", 1);
    reloadMain();
    auto* alarm = shop().icon_Alarm;
    EXPECT_TRUE(alarm->activeInTree());
    tap(host().find("Canvas/HubButtons/Btn_OpenShopping"));
    tap(shop().btn_Confirm_BuyAll);
    EXPECT_TRUE(alarm->activeInTree());  // checked again only when the list closes
    tap(shop().panel_Shopping->find("Card/Btn_Close"));
    EXPECT_FALSE(alarm->activeInTree());
}

TEST_F(ShoppingTest, BuyPanelFromThePlayScreen) {
    openWithUnowned({5}, 100);
    tap(shop().panel_Shopping->find("Card/Btn_Close"));

    shop().Btn_BuyPlayItem("109_D_Top02");
    ShoppingManager::boolBuyPlayItem = true;
    EXPECT_TRUE(shop().panel_ShoppingBuy->activeInTree());
    EXPECT_FALSE(shop().panel_Shopping->activeInTree());
    EXPECT_EQ(shop().textPrice->text().text, "<color=#910000>150</color>");
    EXPECT_EQ(shop().textCategory->text().text, "● Tops");
    EXPECT_FALSE(pressable(shop().btn_Confirm_Buy));
    EXPECT_EQ(shop().btn_Confirm_Buy->sprite().path, "UI/UI_Confirm_Inactive");
    tap(shop().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveMyDress109_D_Top02"), 0);
    tap(shop().panel_ShoppingBuy->find("Card/Btn_Close"));
    EXPECT_FALSE(ShoppingManager::boolBuyPlayItem);

    // From the list the same item shows its price plainly and can be bought.
    prefs().setInt("saveMyCoin", 200);
    tap(host().find("Canvas/HubButtons/Btn_OpenShopping"));
    tap(cell(5));
    EXPECT_EQ(shop().textPrice->text().text, "150");
    EXPECT_TRUE(pressable(shop().btn_Confirm_Buy));
    tap(shop().panel_ShoppingBuy->find("Card/Btn_Close"));
    tap(shop().panel_Shopping->find("Card/Btn_Close"));

    // Bought from the play screen: the order's request panel is rebuilt and the flag clears.
    PlayManager::guestIndex = 0;
    PlayManager::playId = 1;
    PlayManager::strList_GuestDress = {"101_Body01",       "102_Face_Eye01",  "103_Face_Eyebrow01",
                                       "104_Face_Cheek01", "105_Face_Lips01", "106_Hair_Front07",
                                       "107_Hair_Back09",  "109_D_Top01",     "110_D_Bottom01",
                                       "112_D_Shoes01"};
    shop().Btn_BuyPlayItem("109_D_Top02");
    ShoppingManager::boolBuyPlayItem = true;
    EXPECT_EQ(shop().textPrice->text().text, "<color=#FFFFFF>150</color>");
    tap(shop().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveMyDress109_D_Top02"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 50);
    EXPECT_FALSE(shop().panel_ShoppingBuy->activeInTree());
    EXPECT_FALSE(ShoppingManager::boolBuyPlayItem);
    ASSERT_NE(PlayManager::instance->panel_PlayInfo, nullptr);
    EXPECT_TRUE(PlayManager::instance->panel_PlayInfo->activeInTree());
}

TEST_F(ShoppingTest, AnItemOutsideTheStockIsNotForSale) {
    openWithUnowned({5}, 1200);
    tap(shop().panel_Shopping->find("Card/Btn_Close"));
    shop().Btn_BuyPlayItem("102_Face_Eye08");  // no shop sells it
    EXPECT_FALSE(pressable(shop().btn_Confirm_Buy));
    EXPECT_EQ(shop().textCategory->text().text, "");
}

}  // namespace
}  // namespace bellacove::game::testing
