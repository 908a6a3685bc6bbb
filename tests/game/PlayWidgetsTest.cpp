// The play screen's small components: the level's background colour, the packed pieces that
// follow the finger into the bag, and the inventory's scrolling list. Also the guest tapped on the
// shop floor, handed over by her figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PlayFixture.h"
#include "engine/ScrollList.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Main/Play/DressInventoryItem.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Play/PlayBgColor.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

using Strings = std::vector<std::string>;
using Event = engine::RecordingAudio::Event;
using PlayWidgetsTest = PlayTest;

TEST_F(PlayWidgetsTest, BackgroundTakesTheColourOfTheShopLevel) {
    enterShop();
    struct Case {
        int level;
        unsigned rgb;  ///< 0: the picture's own colours
    };
    for (auto c : {Case{0, 0xEAEAEA}, Case{1, 0xF0F1E9}, Case{3, 0xF1E3E2}, Case{4, 0xDCDCDC},
                   Case{7, 0xDCDCDC}, Case{8, 0xDCDCDC}, Case{13, 0xF1E3E2}, Case{14, 0xEAEAEA},
                   Case{15, 0}}) {
        prefs().setInt("saveMyLevel", c.level);
        host().loadScene("Main");
        game().frames(1);
        auto* bg = play().image_bgPlay;
        ASSERT_NE(bg->get<PlayBgColor>(), nullptr);
        EXPECT_EQ(bg->get<PlayBgColor>()->strList_ColorList.size(), 15u);
        engine::Color want = c.rgb ? engine::Color::fromRgba8((c.rgb >> 16) & 0xff,
                                                              (c.rgb >> 8) & 0xff, c.rgb & 0xff)
                                   : engine::Color::white();
        EXPECT_EQ(bg->sprite().tint, want) << c.level;
    }
}

// The packed pieces follow the finger anywhere on the screen, corners included, and vanish
// with a pop when let go; a press that never moves leaves the piece where it is. The next
// order packs every piece again.
TEST_F(PlayWidgetsTest, PackedPiecesFollowTheFingerAndVanish) {
    enterShop();
    auto& p = play();
    auto pack = [&] {
        handOver(3, 1);
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        choose("109_D_Top02");
        choose("110_D_Bottom02");
        game().run(1.5);
        tap(p.btn_Confirm_DoPacking);
    };
    pack();
    auto* piece = p.iconList_PackingItem[0];
    ASSERT_TRUE(piece->activeInTree());
    const engine::Vec2 screen = host().screenSize();
    host().pointerDown(piece->screenRect.center());
    game().frames(1);
    for (engine::Vec2 to : {engine::Vec2{540, 1400}, engine::Vec2{0, 0},
                            engine::Vec2{screen.x - 1, screen.y - 1}, engine::Vec2{120, 1700}}) {
        host().pointerMove(to);
        game().frames(1);
        host().layout();  // as the frame is drawn
        engine::Vec2 at = piece->screenRect.center();
        EXPECT_NEAR(at.x, to.x, 0.5) << to.x << "," << to.y;
        EXPECT_NEAR(at.y, to.y, 0.5) << to.x << "," << to.y;
        EXPECT_EQ(piece->transform().z, 0);
    }
    EXPECT_TRUE(piece->activeInTree());
    game().audio().clear();
    host().pointerUp({120, 1700});
    game().frames(1);
    EXPECT_FALSE(piece->activeInTree());
    ASSERT_EQ(game().audio().events().size(), 1u);
    EXPECT_EQ(game().audio().events()[0].path, "Sound/Pop");

    auto* other = p.iconList_PackingItem[1];
    host().pointerDown(other->screenRect.center());
    host().pointerUp(other->screenRect.center());
    game().frames(1);
    EXPECT_TRUE(other->activeInTree());

    game().run(4);
    tap(p.btn_PackingEnd);
    game().run(3);
    tap(p.btn_PlayEnd);
    pack();
    EXPECT_TRUE(p.iconList_PackingItem[0]->activeInTree());
    EXPECT_EQ(p.iconList_PackingItem[0]->sprite().path, "Character/109_D_Top02");
}

// A category of more owned items than the strip shows at once: thirteen tops in a list of two
// rows that scrolls sideways.
class PlayInventoryListTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        std::string dress = kPlayDress;
        for (int i = 10; i < 10 + plainTops(); ++i)
            dress += "109_D_Top" + std::to_string(i) + ",D_Top,1,11,10,Plain,0,0,0\n";
        writeContent("CSV/Dress.csv", dress);
        enterShop();
        handOver(3, 1);  // wishes 109_D_Top02, then 110_D_Bottom02
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    }
    virtual int plainTops() const { return 10; }
    engine::Element& list() { return *play().list_PlayInventory; }
    std::vector<engine::Element*> shownCells() {
        std::vector<engine::Element*> cells;
        for (auto* c : play().iconList_Dress)
            if (c->activeInTree()) cells.push_back(c);
        return cells;
    }
    bool pressable(engine::Element* e) {
        auto all = host().pressableElements();
        return std::find(all.begin(), all.end(), e) != all.end();
    }
};

// At each screen shape every offered item can be scrolled wholly into the list, where a
// finger on it reaches it; the cells keep their full size and never overlap.
TEST_F(PlayInventoryListTest, EveryOfferedItemIsReachableByScrolling) {
    for (engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, engine::Vec2{1242, 2688}, engine::Vec2{1536, 2048}}) {
        host().setScreenSize(screen);
        game().frames(1);
        std::vector<engine::Element*> cells = shownCells();
        ASSERT_EQ(cells.size(), 13u);  // Top02..Top04 and the ten plain tops
        const engine::RectF view = list().screenRect;
        const float scale = host().canvasScale();
        std::vector<engine::RectF> placed;  // in the list's content, which moves as one
        for (auto* c : cells) {
            ASSERT_TRUE(host().reveal(*c)) << c->name() << " at " << screen.x;
            const engine::RectF r = c->screenRect;
            EXPECT_NEAR(r.w, 190 * scale, 0.01f) << c->name();
            EXPECT_GE(r.x, view.x - 0.5f) << c->name();
            EXPECT_LE(r.x + r.w, view.x + view.w + 0.5f) << c->name();
            EXPECT_EQ(host().hitTest(r.center()), c) << c->name() << " at " << screen.x;
            engine::Vec2 at = host().screenToLocal(*c->parent(), {r.x, r.y});
            for (const auto& o : placed)
                EXPECT_TRUE(at.x >= o.x + o.w - 0.5f || o.x >= at.x + 190 - 0.5f ||
                            at.y >= o.y + o.h - 0.5f || o.y >= at.y + 190 - 0.5f)
                    << c->name() << " overlaps another cell";
            placed.push_back({at.x, at.y, 190, 190});
        }
        // The list shows two rows, not one long one.
        EXPECT_EQ(placed[0].x, placed[1].x);
        EXPECT_LT(placed[0].y, placed[1].y);
        engine::setScrollOffset(list(), 0);
    }
}

// An order whose parts offer no more than a row shows: the strip shrinks to one row with a
// line on where more come from, and the guest steps down with its top edge.
class PlaySmallOrderTest : public PlayInventoryListTest {
protected:
    int plainTops() const override { return 0; }
};

// At each screen shape the guest stands on the fitting room's floor (in front of the wall's
// foot) just above the inventory strip, of two rows or one: her feet and shadow show, and no
// empty floor is left between her and the strip; what stands with her (the small bag) stays
// at her feet.
void expectTheGuestJustAboveTheStrip(PlayManager& play, engine::Host& host, HeadlessGame& game,
                                     int rows) {
    for (engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, engine::Vec2{1242, 2688}, engine::Vec2{1536, 2048}}) {
        host.setScreenSize(screen);
        game.frames(1);
        host.layout();
        const float scale = host.canvasScale();
        const engine::RectF guest = play.character->screenRect;
        const engine::RectF strip = play.image_PlayInventory->screenRect;
        const engine::RectF wallFoot = play.image_bgPlay->find("Floor")->screenRect;
        const engine::RectF shadow = play.character->find("Shadow")->screenRect;
        const engine::RectF bag = play.image_SmallDesignBag->screenRect;
        const float soles = guest.y + guest.h * 0.935f;
        EXPECT_GT(soles, wallFoot.y) << screen.x;
        EXPECT_LE(shadow.y + shadow.h, strip.y) << screen.x;
        EXPECT_LT(strip.y - soles, 120 * scale) << "empty floor under her at " << screen.x;
        EXPECT_GE(guest.y, 0) << screen.x;
        EXPECT_NEAR(bag.y + bag.h, soles + 10 * scale, 5 * scale) << screen.x;
        // The next button and its word stand on the floor at her side, above the strip and
        // inside the screen.
        for (const engine::Element* e : {play.btn_Next, play.btn_Next->find("Caption")}) {
            ASSERT_NE(e, nullptr);
            const engine::RectF r = e->screenRect;
            EXPECT_LE(r.x + r.w, screen.x) << e->name() << " at " << screen.x;
            EXPECT_LE(r.y + r.h, strip.y) << e->name() << " at " << screen.x;
            EXPECT_GE(r.x, shadow.x + shadow.w) << e->name() << " at " << screen.x;
        }
        const engine::Element& items = *play.list_PlayInventory->children().front();
        EXPECT_EQ(items.gridPart()->rows, rows) << screen.x;
        EXPECT_LE(play.list_PlayInventory->screenRect.y + play.list_PlayInventory->screenRect.h,
                  strip.y + strip.h)
            << screen.x;
        EXPECT_EQ(play.image_PlayInventory->find("Text_MoreToOffer")->activeInTree(), rows == 1);
    }
}

TEST_F(PlayInventoryListTest, TheGuestStandsJustAboveTheStripOnEveryShape) {
    expectTheGuestJustAboveTheStrip(play(), host(), game(), 2);
}

TEST_F(PlaySmallOrderTest, TheStripIsOneRowAndTheGuestStandsJustAboveIt) {
    EXPECT_LE(shownCells().size(), 4u);
    const float twoRows = 560 * host().canvasScale();
    host().layout();
    EXPECT_LT(play().image_PlayInventory->screenRect.h, twoRows);
    expectTheGuestJustAboveTheStrip(play(), host(), game(), 1);
    // Packed and paid, the stage is where it rests again.
    play().fitDressing(std::nullopt);
    host().layout();
    EXPECT_NEAR(play().image_PlayInventory->screenRect.h, 560 * host().canvasScale(), 0.5f);
}

// At checkout, on every screen shape, the whole guest in her new outfit stands on the floor in
// view, hair to shoes and her rug whole, and the receipt stands beside her over the small bag,
// covering neither; its rules lie between its rows. The next order has her back in the middle.
// The hearts of an order still to be scored are drawn at their full size.
TEST_F(PlayWidgetsTest, AtCheckoutTheWholeGuestStandsBesideTheReceiptOnEveryShape) {
    enterShop();
    auto& p = play();
    handOver(3, 1);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    for (const auto& command : host().buildDrawList().commands) {
        auto* s = std::get_if<engine::DrawSprite>(&command);
        if (s && s->path == "UI/UI_Image_Heart_Inactive") {
            EXPECT_NEAR(s->rect.w, 105 * host().canvasScale(), 0.5f) << "an empty heart shrunk";
        }
    }
    choose("109_D_Top02");
    choose("110_D_Bottom02");
    packAndCheckOut();
    engine::Element* receipt = p.panel_PlayEnd->find("Receipt");
    const engine::Element* wallet = MyMoneyManager::instance->textMyCoin->parent();
    for (engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, engine::Vec2{1242, 2688}, engine::Vec2{1536, 2048}}) {
        host().setScreenSize(screen);
        game().frames(1);
        host().layout();
        const engine::RectF guest = p.character->screenRect;
        const engine::RectF shadow = p.character->find("Shadow")->screenRect;
        const engine::RectF rug = p.character->find("Rug")->screenRect;
        const engine::RectF paper = receipt->screenRect;
        const engine::RectF bag = p.image_SmallDesignBag->screenRect;
        const float soles = guest.y + guest.h * 0.935f;
        // Her figure: as wide as her hair (about her shadow's width), from her hair's top.
        const float hairTop = guest.y + guest.h * 0.05f;
        const engine::RectF her{shadow.x, hairTop, shadow.w, soles - hairTop};
        EXPECT_GT(soles, p.image_bgPlay->find("Floor")->screenRect.y) << screen.x;
        // Her rug and the slip keep a margin from the screen's sides: touching one, they
        // read as cut.
        const float margin = 16 * host().canvasScale();
        EXPECT_GE(rug.x, margin) << screen.x;
        EXPECT_GE(her.y, wallet->screenRect.y + wallet->screenRect.h) << screen.x;
        EXPECT_LE(rug.y + rug.h, screen.y) << screen.x;
        EXPECT_FALSE(paper.intersects(her)) << "the receipt covers her at " << screen.x;
        EXPECT_GE(paper.y, wallet->screenRect.y + wallet->screenRect.h) << screen.x;
        EXPECT_LE(paper.x + paper.w, screen.x - margin) << screen.x;
        EXPECT_LE(paper.y + paper.h, bag.y) << "the receipt covers the bag at " << screen.x;
        EXPECT_LE(bag.x + bag.w, screen.x) << screen.x;
        EXPECT_NEAR(bag.y + bag.h, soles + 10 * host().canvasScale(), 5 * host().canvasScale());
        EXPECT_TRUE(p.btn_PlayEnd->screenRect.intersects(paper));
        for (const char* rule : {"Rule_Tip", "Rule_Total", "Rule_Cash"}) {
            const engine::RectF line = receipt->find(rule)->screenRect;
            for (const engine::Element* row : {p.textClothes, p.textTip, p.textTotal, p.textCash,
                                               p.textClothesPrice, p.textTotalPrice})
                EXPECT_FALSE(line.intersects(row->screenRect))
                    << rule << " through " << row->name();
        }
    }
    tap(p.btn_PlayEnd);
    handOver(4, 1);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    host().layout();
    EXPECT_NEAR(p.character->screenRect.center().x, host().screenSize().x / 2, 0.5f);
}

// An item the list has scrolled away cannot be pressed, a tap where it lies outside the list
// does nothing, and a drag that starts on an item scrolls without choosing it.
TEST_F(PlayInventoryListTest, OutOfViewItemsAreNotPressableAndADragChoosesNothing) {
    auto& p = play();
    game().frames(1);
    engine::Element* last = shownCells().back();
    EXPECT_EQ(engine::visibleRect(*last).w, 0);
    EXPECT_FALSE(pressable(last));
    EXPECT_NE(host().hitTest(last->screenRect.center()), last);
    host().pointerDown(last->screenRect.center());
    host().pointerUp(last->screenRect.center());
    game().frames(1);
    EXPECT_EQ(p.strUserSelectedImage, "");
    EXPECT_FALSE(p.btn_Next->activeInTree());

    engine::Element* first = cell("109_D_Top02");
    const engine::Vec2 from = first->screenRect.center();
    host().pointerDown(from);
    game().frames(1);
    for (int i = 1; i <= 10; ++i) {
        host().pointerMove({from.x - 40.f * static_cast<float>(i), from.y + 3});
        game().frames(1);
    }
    host().pointerUp({from.x - 400, from.y + 3});
    game().run(2);  // it coasts, then rests
    EXPECT_GT(engine::scrollOffset(list()), 300);
    EXPECT_LE(engine::scrollOffset(list()), engine::maxScrollOffset(list()) + 0.5f);
    EXPECT_EQ(p.strUserSelectedImage, "");
    EXPECT_FALSE(p.btn_Next->activeInTree());
    EXPECT_FALSE(p.image_SelectedCell->activeInTree());
    EXPECT_TRUE(layer("109_D_Top01")->activeInTree());  // she still wears her own top
    // Now the last one is in reach and a tap chooses it.
    ASSERT_TRUE(host().reveal(*last));
    tap(last);
    EXPECT_EQ(p.strUserSelectedImage, last->name());
    EXPECT_TRUE(p.btn_Next->activeInTree());
}

// The chosen item's frame lies on its cell, so it scrolls and is clipped with the list; the
// heart marks the wished-for item; the next part starts at the beginning of its list.
TEST_F(PlayInventoryListTest, TheFrameFollowsTheChosenItemAndEachPartStartsAtTheBeginning) {
    auto& p = play();
    EXPECT_TRUE(cell("109_D_Top02")->get<DressInventoryItem>()->icon_Heart->activeInTree());
    EXPECT_FALSE(p.image_SelectedCell->activeInTree());
    tap(cell("109_D_Top02"));
    EXPECT_TRUE(p.image_Perfect->activeInTree());
    // The match stamp stands under the curtain's tie-back (its knob 26 around 860 of the
    // wall's 1920, stretched to the screen) on every shape, left of her body, in view.
    for (engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, engine::Vec2{1242, 2688}, engine::Vec2{1536, 2048}}) {
        host().setScreenSize(screen);
        game().frames(1);
        host().layout();
        const engine::RectF wall = p.image_bgPlay->screenRect;
        const engine::RectF stamp = p.image_Perfect->screenRect;
        const engine::RectF shadow = p.character->find("Shadow")->screenRect;
        EXPECT_GT(stamp.y, wall.y + wall.h * (860.f + 26.f) / 1920.f) << screen.x;
        EXPECT_LT(stamp.x + stamp.w, shadow.x + shadow.w / 2) << screen.x;
        EXPECT_GE(stamp.x, 0) << screen.x;
    }
    engine::Element* frame = p.image_SelectedCell;
    ASSERT_TRUE(frame->activeInTree());
    EXPECT_EQ(frame->parent(), cell("109_D_Top02"));
    EXPECT_EQ(frame->clippedBy, &list());

    // Scrolled to the far end the frame has gone out of view with its item.
    host().scrollBy(list(), engine::maxScrollOffset(list()));
    host().layout();
    EXPECT_EQ(engine::visibleRect(*frame).w, 0);
    engine::Element* plain = cell("109_D_Top19");
    ASSERT_TRUE(host().reveal(*plain));
    tap(plain);
    EXPECT_FALSE(p.image_Perfect->activeInTree());  // Plain, she wished Cute
    EXPECT_FALSE(frame->activeInTree());
    EXPECT_EQ(p.image_SelectedCell->parent(), plain);
    EXPECT_TRUE(p.image_SelectedCell->activeInTree());

    tap(p.btn_Next);
    EXPECT_EQ(p.strList_UserSelectedImage, Strings{"109_D_Top19"});
    EXPECT_EQ(p.textPlayPartsName->text().text, "● Bottoms");
    EXPECT_EQ(engine::scrollOffset(list()), 0);
    EXPECT_EQ(offered(), (Strings{"110_D_Bottom02", "110_D_Bottom03"}));
    EXPECT_FALSE(p.image_SelectedCell->activeInTree());
    EXPECT_TRUE(cell("110_D_Bottom02")->get<DressInventoryItem>()->icon_Heart->activeInTree());
    // Everything fits now: the list does not move.
    EXPECT_EQ(engine::maxScrollOffset(list()), 0);
    EXPECT_FALSE(host().scrollBy(list(), 200));
}

// The guest standing on the shop floor: tapping her figure opens her request, and serving her
// frees her spot.
TEST_F(PlayWidgetsTest, GuestTappedOnTheShopFloorIsServedAndLeaves) {
    enterShop();
    auto* guests = GuestManager::instnace;
    ASSERT_NE(guests, nullptr);
    int spot = -1;
    for (int i = 0; i < GuestManager::kSpotCount && spot < 0; ++i)
        if (prefs().getInt("saveGuestSpot" + std::to_string(i)) == 1) spot = i;
    ASSERT_GE(spot, 0) << "no guest came";
    auto* figure = guests->guestList[static_cast<size_t>(spot)];
    ASSERT_TRUE(figure->activeInTree());
    host().pointerDown(figure->screenRect.center());
    host().pointerUp(figure->screenRect.center());
    game().frames(1);

    auto& p = play();
    ASSERT_TRUE(p.panel_PlayInfo->activeInTree());
    EXPECT_EQ(PlayManager::guestIndex, spot);
    EXPECT_EQ(PlayManager::playId, 2);
    EXPECT_EQ(PlayManager::strList_GuestDress, kGuestLook);
    EXPECT_EQ(PlayManager::guestEyeColor, "6A4FA0");
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    choose("109_D_Top03");
    choose("110_D_Bottom03");
    choose("112_D_Shoes02");
    packAndCheckOut();
    EXPECT_EQ(p.textTotalPrice->text().text, "183");  // (100 + 99 + 35) x 0.4 = 93, + 90
    tap(p.btn_PlayEnd);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_FALSE(prefs().hasKey("saveGuestSpot" + std::to_string(spot)));
    EXPECT_FALSE(prefs().hasKey("saveGuestId" + std::to_string(spot)));
}

}  // namespace
}  // namespace bellacove::game::testing
