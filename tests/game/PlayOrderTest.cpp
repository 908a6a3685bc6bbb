// An order from the tap on a guest to the checkout, played on the main scene through the
// host's input, on the small tables of PlayFixture.h.

#include <gtest/gtest.h>

#include <algorithm>

#include "PlayFixture.h"
#include "engine/RichText.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/Tint.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Play/DressInventoryItem.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

using Event = engine::RecordingAudio::Event;
using Strings = std::vector<std::string>;

class PlayOrderTest : public PlayTest {
protected:
    int effects(const std::string& path) {
        const auto& ev = game().audio().events();
        return static_cast<int>(std::count_if(ev.begin(), ev.end(), [&](const Event& e) {
            return e.kind == Event::Effect && e.path == path;
        }));
    }
    bool heartMarked(const std::string& image) {
        auto* c = cell(image);
        return c && c->get<DressInventoryItem>()->icon_Heart->activeInTree();
    }
};

TEST_F(PlayOrderTest, RequestPanelPairsEachPartWithItsOwnImage) {
    enterShop();
    auto& p = play();
    EXPECT_FALSE(p.panel_PlayInfo->activeInTree());
    EXPECT_EQ(p.textTitle->text().text, "● Guest's request");
    // Requests of shops up to the current one are loaded, later ones are not.
    EXPECT_NE(std::find(p.intList_PlayId.begin(), p.intList_PlayId.end(), 6),
              p.intList_PlayId.end());
    EXPECT_EQ(std::find(p.intList_PlayId.begin(), p.intList_PlayId.end(), 5),
              p.intList_PlayId.end());
    EXPECT_EQ(p.strList_GuestMessage_Success, Strings{"I love it!"});
    EXPECT_EQ(p.strList_GuestMessage_Fail, Strings{"Not quite me."});

    handOver(3, 1);  // D_Top, none, D_Bottom, none
    EXPECT_TRUE(p.panel_PlayInfo->activeInTree());
    EXPECT_EQ(p.strList_SelectedPlayParts, (Strings{"D_Top", "D_Bottom"}));
    EXPECT_EQ(PlayManager::strList_SelectedPlayPartsImage,
              (Strings{"109_D_Top02", "110_D_Bottom02"}));
    EXPECT_EQ(p.iconList_PlayInfo[0]->sprite().path, "Icon/Dress/I_109_D_Top02");
    EXPECT_EQ(p.iconList_PlayInfo[1]->sprite().path, "Icon/Dress/I_110_D_Bottom02");
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(p.iconList_PlayInfo[j]->activeInTree(), j < 2) << j;
        EXPECT_EQ(p.iconList_Check[j]->activeInTree(), j < 2) << j;  // both owned
        EXPECT_EQ(p.imageList_PlayInfoActive[j]->activeInTree(), j < 2) << j;
        EXPECT_FALSE(p.btnList_PlayItemBuy[j]->activeInTree()) << j;
        EXPECT_EQ(p.btnList_PlayItemBuy[j]->tag(), std::to_string(j));
        // Only her two places show, side by side about the bubble's middle.
        EXPECT_EQ(host()
                      .find("Canvas/Play/Panel_PlayInfo/Card/Wish/Slot" + std::to_string(j))
                      ->activeInTree(),
                  j < 2)
            << j;
    }
    const auto& wish = host().find("Canvas/Play/Panel_PlayInfo/Card/Wish")->screenRect;
    game().frames(1);
    float middle = (p.iconList_PlayInfo[0]->screenRect.center().x +
                    p.iconList_PlayInfo[1]->screenRect.center().x) /
                   2;
    EXPECT_NEAR(middle, wish.center().x, 1);
    EXPECT_FALSE(CatMessageManager::instance->panel_Tutorial->activeInTree());

    // Closing keeps the guest waiting; the next tap rebuilds the panel for the new guest.
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_ClosePlayInfo"));
    EXPECT_FALSE(p.panel_PlayInfo->activeInTree());
    handOver(3, 6);  // an earlier shop's request is still served
    EXPECT_EQ(p.strList_SelectedPlayParts, Strings{"D_Bottom"});
    EXPECT_FALSE(p.iconList_PlayInfo[1]->activeInTree());

    // A guest without a request row gets an empty panel, not the last guest's request, and
    // dressing her offers nothing but the way out.
    handOver(3, 3);  // free play, then one without any row
    handOver(3, 99);
    EXPECT_EQ(p.strList_SelectedPlayParts, Strings{});
    EXPECT_FALSE(PlayManager::booFreePlay);
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(p.iconList_PlayInfo[j]->activeInTree()) << j;
    CatMessageManager::instance->Btn_CloseTutorial();
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    EXPECT_EQ(offered(), Strings{});
    EXPECT_EQ(hearts(), 0);
    tap(host().find("Canvas/Play/Panel_Play/Btn_ClosePlay"));
    EXPECT_FALSE(p.panel_Play->activeInTree());
}

// The request is composed to its parts: one part stands large with its name and a wide buy
// button beside it; two or three stand in a row, each buy button under its part. Every buy
// button lies in the bubble, clear of the pictures and of the other buttons, its word set at
// the size of the start button's word or near it.
TEST_F(PlayOrderTest, RequestBubbleIsComposedToItsParts) {
    enterShop();
    auto& p = play();
    engine::Element& wish = *host().find("Canvas/Play/Panel_PlayInfo/Card/Wish");
    const float startFont =
        host()
            .find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay/Text_StartPlay")
            ->text()
            .fontSize;
    struct Case {
        int order;
        size_t parts;
        float leastWord;  ///< of the start button's word
        std::vector<std::string> lacking;
    };
    for (const Case& c : {Case{4, 1, 1.f, {}}, Case{1, 2, 0.9f, {"109_D_Top02", "110_D_Bottom02"}},
                          Case{2, 3, 0.9f, {"109_D_Top03", "110_D_Bottom03", "112_D_Shoes02"}}}) {
        SCOPED_TRACE(c.order);
        for (const std::string& image : c.lacking) prefs().setInt("saveMyDress" + image, 0);
        handOver(3, c.order);
        CatMessageManager::instance->Btn_CloseTutorial();
        game().run(0.5);
        host().layout();
        ASSERT_EQ(p.strList_SelectedPlayParts.size(), c.parts);
        const bool one = c.parts == 1;
        ASSERT_TRUE(p.textRequestPartName);
        EXPECT_EQ(p.textRequestPartName->activeInTree(), one);
        if (one) {
            EXPECT_EQ(p.textRequestPartName->text().text, "Hats");
            const engine::RectF icon = p.iconList_PlayInfo[0]->screenRect;
            EXPECT_GT(p.textRequestPartName->screenRect.x, icon.x + icon.w);
            EXPECT_GT(icon.w, 150 * 1.3f * host().canvasScale());
        }
        std::vector<engine::RectF> taken;
        for (size_t j = 0; j < c.parts; ++j)
            taken.push_back(
                host()
                    .find("Canvas/Play/Panel_PlayInfo/Card/Wish/Slot" + std::to_string(j))
                    ->screenRect);
        int buttons = 0;
        for (engine::Element* buy : p.btnList_PlayItemBuy) {
            if (!buy->activeInTree()) continue;
            ++buttons;
            const engine::RectF r = buy->screenRect;
            EXPECT_GE(r.x, wish.screenRect.x);
            EXPECT_LE(r.x + r.w, wish.screenRect.x + wish.screenRect.w);
            EXPECT_GE(r.y, wish.screenRect.y);
            for (const engine::RectF& other : taken) EXPECT_FALSE(r.intersects(other));
            taken.push_back(r);
            EXPECT_GE(buy->find("Text_Buy")->text().fontSize, c.leastWord * startFont);
        }
        EXPECT_EQ(buttons, one ? 1 : static_cast<int>(c.lacking.size()));
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_ClosePlayInfo"));
    }
}

TEST_F(PlayOrderTest, OrdinaryOrderFromTapToCheckout) {
    enterShop();
    auto& p = play();
    prefs().setInt("saveGuestSpot3", 1);
    prefs().setInt("saveGuestId3", 2);
    prefs().setInt("saveGuestSpot5", 1);
    prefs().setInt("saveGuestId5", 2);
    const int coins = prefs().getInt("saveMyCoin");
    const int shopCoins = prefs().getInt("saveShopMoneyCoin");
    handOver(3, 2);  // tops, bottoms and shoes, each wished Casual, Casual, Cute

    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    EXPECT_FALSE(p.panel_PlayInfo->activeInTree());
    EXPECT_TRUE(p.panel_Play->activeInTree());
    EXPECT_FALSE(MyMoneyManager::instance->element().activeInTree());
    // Exactly one of the two views is up: the play character's, not the shop floor's.
    ASSERT_NE(p.mainCam, nullptr);
    ASSERT_NE(p.characterCam, nullptr);
    EXPECT_FALSE(p.mainCam->activeInTree());
    EXPECT_FALSE(host().scene()->camera().enabled);
    EXPECT_TRUE(p.characterCam->activeInTree());
    EXPECT_EQ(p.textShopName->text().text, engine::unbreakable("Bellacove"));
    // The play character looks like the guest, eyebrows in her eye colour, lips untinted.
    for (auto* l : p.imageList_Dress) {
        bool worn = std::find(kGuestLook.begin(), kGuestLook.end(), l->name()) != kGuestLook.end();
        EXPECT_EQ(l->activeInTree(), worn) << l->name();
    }
    EXPECT_EQ(layer("101_Body01")->sprite().tint, tintFromCode("F0C8A0"));
    EXPECT_EQ(layer("103_Face_Eyebrow01")->sprite().tint, tintFromCode("6A4FA0"));
    EXPECT_EQ(layer("107_Hair_Back09")->sprite().tint, tintFromCode("8B5A2B"));
    EXPECT_EQ(layer("105_Face_Lips01")->sprite().tint, engine::Color::white());
    EXPECT_EQ(hearts(), 0);
    EXPECT_EQ(std::count_if(p.iconList_Heart.begin(), p.iconList_Heart.end(),
                            [](auto* h) { return h->activeInTree(); }),
              3);

    // Tops: the worn top and the unowned one are not offered; the wished-for one has the heart.
    EXPECT_EQ(p.textPlayPartsName->text().text, "● Tops");
    EXPECT_EQ(offered(), (Strings{"109_D_Top02", "109_D_Top03", "109_D_Top04"}));
    EXPECT_TRUE(heartMarked("109_D_Top03"));
    EXPECT_FALSE(heartMarked("109_D_Top02"));
    EXPECT_FALSE(p.btn_Next->activeInTree());
    tap(cell("109_D_Top03"));
    EXPECT_TRUE(layer("109_D_Top03")->activeInTree());
    EXPECT_FALSE(layer("109_D_Top01")->activeInTree());
    EXPECT_TRUE(p.image_Perfect->activeInTree());
    tap(p.btn_Next);
    EXPECT_EQ(hearts(), 1);

    EXPECT_EQ(p.textPlayPartsName->text().text, "● Bottoms");
    EXPECT_EQ(offered(), (Strings{"110_D_Bottom02", "110_D_Bottom03"}));
    EXPECT_TRUE(heartMarked("110_D_Bottom03"));  // the heart moved to this part's wish
    tap(cell("110_D_Bottom02"));                 // Cute, she wished Casual
    EXPECT_FALSE(p.image_Perfect->activeInTree());
    tap(p.btn_Next);
    choose("112_D_Shoes02");

    // 100 + 120 + 35 = 255 with two hearts, and not every part matched.
    EXPECT_EQ(hearts(), 2);
    EXPECT_EQ(p.userDressTotalPrice, 255);
    EXPECT_EQ(p.strList_UserSelectedImage,
              (Strings{"109_D_Top03", "110_D_Bottom02", "112_D_Shoes02"}));
    EXPECT_FALSE(p.image_PlayInventory->activeInTree());
    EXPECT_TRUE(p.image_ScoreMessage->activeInTree());
    EXPECT_EQ(p.textScoreMessage->text().text, "Not quite me.");
    EXPECT_TRUE(layer("102_Face_Eye01")->activeInTree());
    EXPECT_FALSE(layer("102_Face_Eye08")->activeInTree());

    game().run(1.4);
    EXPECT_FALSE(p.btn_Confirm_DoPacking->activeInTree());
    game().run(0.15);
    tap(p.btn_Confirm_DoPacking);
    EXPECT_FALSE(p.panel_Play->activeInTree());
    EXPECT_FALSE(p.character->activeInTree());
    EXPECT_TRUE(p.panel_Packing->activeInTree());
    for (int j = 0; j < 4; ++j) EXPECT_EQ(p.imageList_PackingItem[j]->activeInTree(), j < 3) << j;
    EXPECT_EQ(p.iconList_PackingItem[1]->sprite().path, "Character/110_D_Bottom02");
    EXPECT_EQ(p.image_BagBody->sprite().path, "DesignBag/ShoppingBag_Body01");
    game().run(3.9);
    EXPECT_FALSE(p.btn_PackingEnd->activeInTree());
    game().run(0.15);

    game().audio().clear();
    tap(p.btn_PackingEnd);
    EXPECT_EQ(effects("Sound/CashRegister"), 1);
    EXPECT_TRUE(p.panel_PlayEnd->activeInTree());
    EXPECT_TRUE(p.character->activeInTree());
    EXPECT_TRUE(p.image_SmallDesignBag->activeInTree());
    EXPECT_EQ(p.image_SmallBagHandle->sprite().path, "DesignBag/Small_ShoppingBag_Handle01");
    EXPECT_EQ(p.textClothesPrice->text().text, "102");
    EXPECT_EQ(p.textTipPrice->text().text, "60");
    EXPECT_EQ(p.textTotalPrice->text().text, "162");
    EXPECT_EQ(p.textCashCount->text().text, "x 5");
    EXPECT_EQ(p.textClothes->text().text, "Clothes");
    EXPECT_EQ(p.textTotal->text().text, "★ Total");
    // Paid at once, into the wallet and the shop's balances; the money panel is in front.
    EXPECT_EQ(prefs().getInt("saveMyCoin"), coins + 162);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), shopCoins + 162);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 5);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 5);
    EXPECT_TRUE(MyMoneyManager::instance->element().activeInTree());
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderRaised);
    game().run(1.9);
    EXPECT_EQ(effects("Sound/Coin"), 0);
    game().run(0.15);
    EXPECT_EQ(effects("Sound/Coin"), 1);
    EXPECT_FALSE(p.btn_PlayEnd->activeInTree());
    game().run(1);
    EXPECT_EQ(MyMoneyManager::instance->textMyCoin->text().text, culture().formatN0(coins + 162));

    tap(p.btn_PlayEnd);
    EXPECT_FALSE(prefs().hasKey("saveGuestSpot3"));
    EXPECT_FALSE(prefs().hasKey("saveGuestId3"));
    EXPECT_EQ(prefs().getInt("saveGuestSpot5"), 1);
    EXPECT_EQ(prefs().getInt("saveGuestId5"), 2);
    for (auto* e : {p.panel_Play, p.panel_Packing, p.panel_PlayEnd, p.image_bgPlay, p.character,
                    p.image_SmallDesignBag, p.characterCam})
        EXPECT_FALSE(e->activeInTree()) << e->path();
    EXPECT_TRUE(p.mainCam->activeInTree());
    EXPECT_TRUE(host().scene()->camera().enabled);
    EXPECT_EQ(offered(), Strings{});
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderNormal);
    // The served guest's figure leaves.
    auto* guests = GuestManager::instnace;
    ASSERT_NE(guests, nullptr);
    ASSERT_EQ(guests->guestList.size(), size_t{GuestManager::kSpotCount});
    EXPECT_FALSE(guests->guestList[3]->activeSelf());
}

TEST_F(PlayOrderTest, FreePlayMatchesEveryChoiceAndEndsSmiling) {
    enterShop();
    auto& p = play();
    auto& cat = *CatMessageManager::instance;
    handOver(4, 3);
    EXPECT_TRUE(PlayManager::booFreePlay);
    EXPECT_EQ(p.iconList_PlayInfo[0]->sprite().path, "UI/I_Play_D_Top");
    EXPECT_EQ(p.iconList_PlayInfo[1]->sprite().path, "UI/I_Play_D_Shoes");
    for (int j = 0; j < 4; ++j) {
        EXPECT_FALSE(p.btnList_PlayItemBuy[j]->activeInTree());
        EXPECT_FALSE(p.iconList_Check[j]->activeInTree());
    }
    // The free-play hint comes with the first free-play request only.
    EXPECT_TRUE(cat.panel_Tutorial->activeInTree());
    EXPECT_TRUE(cat.image_Tutorial_FreePlay->activeInTree());
    EXPECT_EQ(prefs().getInt("saveTutorial_PlayInfo_FreePlay"), 1);
    cat.Btn_CloseTutorial();
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_ClosePlayInfo"));
    handOver(4, 3);
    EXPECT_FALSE(cat.panel_Tutorial->activeInTree());

    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    for (auto* c : p.iconList_Dress)
        EXPECT_FALSE(c->get<DressInventoryItem>()->icon_Heart->activeInTree());
    tap(cell("109_D_Top02"));
    EXPECT_TRUE(p.image_Perfect->activeInTree());
    tap(cell("109_D_Top04"));
    EXPECT_TRUE(p.image_Perfect->activeInTree());
    tap(p.btn_Next);
    choose("112_D_Shoes02");
    EXPECT_EQ(hearts(), 2);
    EXPECT_EQ(p.textScoreMessage->text().text, "I love it!");
    EXPECT_FALSE(layer("102_Face_Eye01")->activeInTree());
    EXPECT_TRUE(layer("102_Face_Eye08")->activeInTree());
    EXPECT_EQ(layer("102_Face_Eye08")->sprite().tint, tintFromCode("6A4FA0"));

    packAndCheckOut();
    EXPECT_EQ(p.textClothesPrice->text().text, "114");  // (250 + 35) x 0.4
    EXPECT_EQ(p.textTotalPrice->text().text, "174");
}

// Which hearts fill: by property, only the last tap of a part counts, and hearts fill from
// the first whichever part matched.
TEST_F(PlayOrderTest, HeartsFollowThePropertyOfTheLastTap) {
    struct Case {
        const char* name;
        std::vector<Strings> taps;  ///< per part, the cells tapped before confirming
        int hearts;
        bool smile;
    };
    const Case cases[] = {
        {"first matches", {{"109_D_Top02"}, {"110_D_Bottom03"}}, 1, false},
        {"same property, other item", {{"109_D_Top04"}, {"110_D_Bottom02"}}, 2, true},
        {"match then miss", {{"109_D_Top02", "109_D_Top03"}, {"110_D_Bottom02"}}, 1, false},
        {"miss then match", {{"109_D_Top03", "109_D_Top02"}, {"110_D_Bottom03"}}, 1, false},
        {"second only", {{"109_D_Top03"}, {"110_D_Bottom02"}}, 1, false},
    };
    enterShop();
    auto& p = play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handOver(2, 1);  // wishes Top02 (Cute) and Bottom02 (Cute)
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        for (const auto& part : c.taps) {
            for (const auto& image : part) tap(cell(image));
            tap(p.btn_Next);
        }
        EXPECT_EQ(hearts(), c.hearts);
        for (int j = 0; j < c.hearts; ++j)
            EXPECT_EQ(p.iconList_Heart[j]->sprite().path, "UI/UI_Image_Heart_Active");
        EXPECT_TRUE(p.iconList_Heart[c.hearts - 1]->animation().playing);
        EXPECT_EQ(layer("102_Face_Eye08")->activeInTree(), c.smile);
        EXPECT_EQ(p.textScoreMessage->text().text, c.smile ? "I love it!" : "Not quite me.");
        packAndCheckOut();
        tap(p.btn_PlayEnd);
    }
}

TEST_F(PlayOrderTest, PriceRaiseCountsInSinglePrecision) {
    struct Case {
        const char* raised;  ///< categories with the raise
        const char* top;
        const char* bottom;
        int total;
        const char* clothes;
    };
    const Case cases[] = {
        {"", "109_D_Top04", "110_D_Bottom02", 250 + 120, "148"},
        {"D_Top", "109_D_Top04", "110_D_Bottom02", 252 + 120, "148"},
        {"D_Bottom", "109_D_Top04", "110_D_Bottom02", 250 + 121, "148"},
        {"D_Top D_Bottom", "109_D_Top04", "110_D_Bottom03", 252 + 99, "140"},
        {"D_Top D_Bottom", "109_D_Top03", "110_D_Bottom03", 101 + 99, "80"},
    };
    enterShop();
    auto& p = play();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.raised) + " " + c.top + " " + c.bottom);
        std::string raised = c.raised;
        for (const char* tab : {"D_Top", "D_Bottom"}) {
            if (raised.find(tab) != std::string::npos)
                prefs().setInt(std::string("savePriceUpgrade") + tab, 1);
            else
                prefs().deleteKey(std::string("savePriceUpgrade") + tab);
        }
        handOver(2, 1);
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        choose(c.top);
        choose(c.bottom);
        EXPECT_EQ(p.userDressTotalPrice, c.total);
        packAndCheckOut();
        EXPECT_EQ(p.textClothesPrice->text().text, c.clothes);
        tap(p.btn_PlayEnd);
    }
}

TEST_F(PlayOrderTest, ReceiptAmountsAreGroupedByTheCulture) {
    enterShop();
    prefs().setInt("saveMyDress109_D_Top05", 1);
    handOver(1, 7);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    choose("109_D_Top05");  // 3125 x 0.4 = 1250, one heart
    packAndCheckOut();
    EXPECT_EQ(play().textClothesPrice->text().text, "1,250");
    EXPECT_EQ(play().textTipPrice->text().text, "30");
    EXPECT_EQ(play().textTotalPrice->text().text, "1,280");
}

TEST_F(PlayOrderTest, MissingItemShowsBuyButtonAndThePlayHintOnce) {
    enterShop();
    auto& p = play();
    auto& cat = *CatMessageManager::instance;
    handOver(2, 4);  // a hat the shop does not own
    EXPECT_TRUE(p.btnList_PlayItemBuy[0]->activeInTree());
    EXPECT_FALSE(p.iconList_Check[0]->activeInTree());
    EXPECT_TRUE(cat.panel_Tutorial->activeInTree());
    EXPECT_TRUE(cat.image_Tutorial_Play->activeInTree());
    EXPECT_EQ(prefs().getInt("saveTutorial_PlayInfo_Play"), 1);
    cat.Btn_CloseTutorial();
    handOver(2, 4);
    EXPECT_FALSE(cat.panel_Tutorial->activeInTree());

    // The buy button opens the shop's buy panel for the wished-for item; buying it rebuilds
    // the request with the item owned.
    auto* shop = ShoppingManager::instance;
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->panel_ShoppingBuy, nullptr);
    ASSERT_NE(shop->btn_Confirm_Buy, nullptr);
    tap(p.btnList_PlayItemBuy[0]);
    EXPECT_TRUE(ShoppingManager::boolBuyPlayItem);
    EXPECT_TRUE(shop->panel_ShoppingBuy->activeInTree());
    EXPECT_EQ(shop->strDressItemImage, "113_D_Hat01");
    // Over the request, the buy panel's close button stands clear of the request's own
    // once both cards have popped up.
    game().run(0.5);
    const engine::RectF buyClose = shop->panel_ShoppingBuy->find("Card/Btn_Close")->screenRect;
    const engine::RectF requestClose = p.panel_PlayInfo->find("Card/Btn_ClosePlayInfo")->screenRect;
    EXPECT_GT(buyClose.w, 0);
    EXPECT_FALSE(buyClose.intersects(requestClose));
    tap(shop->btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveMyDress113_D_Hat01"), 1);
    EXPECT_FALSE(shop->panel_ShoppingBuy->activeInTree());
    EXPECT_TRUE(p.panel_PlayInfo->activeInTree());
    EXPECT_TRUE(p.iconList_Check[0]->activeInTree());
    EXPECT_FALSE(p.btnList_PlayItemBuy[0]->activeInTree());
}

// An order whose part offers nothing (the hat was never bought) can still be left: the close
// control of the dressing panel ends the order unpaid, the guest leaves, and nothing of the
// order reaches into the next one.
TEST_F(PlayOrderTest, ClosePlayLeavesAnOrderWithNothingToOffer) {
    enterShop();
    auto& p = play();
    prefs().setInt("saveGuestSpot2", 1);
    prefs().setInt("saveGuestId2", 4);
    const int coins = prefs().getInt("saveMyCoin");
    const int shopCoins = prefs().getInt("saveShopMoneyCoin");
    handOver(2, 4);
    CatMessageManager::instance->Btn_CloseTutorial();
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    EXPECT_EQ(offered(), Strings{});
    EXPECT_FALSE(p.btn_Next->activeInTree());

    tap(host().find("Canvas/Play/Panel_Play/Btn_ClosePlay"));
    EXPECT_FALSE(p.panel_Play->activeInTree());
    EXPECT_FALSE(p.image_bgPlay->activeInTree());
    EXPECT_TRUE(MyMoneyManager::instance->element().activeInTree());
    EXPECT_FALSE(prefs().hasKey("saveGuestSpot2"));
    EXPECT_FALSE(prefs().hasKey("saveGuestId2"));
    EXPECT_EQ(prefs().getInt("saveMyCoin"), coins);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), shopCoins);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);

    // Closing right after the reply: the packing offer of that order never shows in the next.
    handOver(3, 6);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    choose("110_D_Bottom03");
    tap(host().find("Canvas/Play/Panel_Play/Btn_ClosePlay"));
    handOver(4, 1);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    game().run(2);
    EXPECT_FALSE(p.btn_Confirm_DoPacking->activeInTree());
    EXPECT_EQ(p.textPlayPartsName->text().text, "● Tops");
    EXPECT_EQ(prefs().getInt("saveMyCoin"), coins);
}

TEST_F(PlayOrderTest, KilledOnTheReceiptTheGuestIsPaidOnceAndGone) {
    enterShop();
    prefs().setInt("saveGuestSpot3", 1);
    prefs().setInt("saveGuestId3", 2);
    const int coins = prefs().getInt("saveMyCoin");
    handOver(3, 1);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    choose("109_D_Top02");
    choose("110_D_Bottom02");
    game().run(1.5);
    tap(play().btn_Confirm_DoPacking);
    game().run(4);
    tap(play().btn_PackingEnd);
    const int paid = prefs().getInt("saveMyCoin");
    ASSERT_GT(paid, coins);
    // The receipt's close is not pressable yet: the app is closed on the receipt. Her order
    // ended with the payment, so the relaunched shop has nobody to serve at her spot.
    EXPECT_FALSE(play().btn_PlayEnd->activeInTree());
    EXPECT_FALSE(prefs().hasKey("saveGuestSpot3"));
    EXPECT_FALSE(prefs().hasKey("saveGuestId3"));
    game().relaunch();
    game().run(1.5 + 1.5 + 1);
    ASSERT_EQ(host().sceneName(), "Main");
    ASSERT_NE(GuestManager::instnace, nullptr);
    EXPECT_FALSE(GuestManager::instnace->guestList[3]->activeSelf());
    EXPECT_EQ(prefs().getInt("saveMyCoin"), paid);
}

TEST_F(PlayOrderTest, ShopNameFallsBackWhenBlank) {
    enterShop();
    for (auto [stored, shown] : {std::pair{"", "Bellacove"}, std::pair{" \t ", "Bellacove"},
                                 std::pair{" Mia's ", " Mia's "}}) {
        prefs().setString("saveShopName", stored);
        handOver(1, 1);
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        EXPECT_EQ(play().textShopName->text().text, engine::unbreakable(shown));
        tap(host().find("Canvas/Play/Panel_Play/Btn_ClosePlay"));
    }
}

}  // namespace
}  // namespace bellacove::game::testing
