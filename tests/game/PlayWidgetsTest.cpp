// The play screen's small components: the level's background colour, the packed pieces that
// follow the finger into the bag, and the inventory's pages. Also the guest tapped on the
// shop floor, handed over by her figure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PlayFixture.h"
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

// More owned items than a page holds: the arrows turn the pages, every item is reachable,
// the heart stays on the wished-for cell and the frame follows the item on display.
TEST_F(PlayWidgetsTest, InventoryPagesThroughALargeCategory) {
    std::string dress = kPlayDress;
    for (int i = 10; i < 20; ++i)
        dress += "109_D_Top" + std::to_string(i) + ",D_Top,1,11,10,Plain,0,0,0\n";
    writeContent("CSV/Dress.csv", dress);
    enterShop();
    auto& p = play();
    handOver(3, 1);  // wishes 109_D_Top02, the first offered
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));

    const size_t perPage = p.inventorySlots.size();
    const size_t total = 3 + 10;  // Top02..Top04 and the ten plain tops
    ASSERT_GT(total, perPage);
    Strings seen = offered();
    EXPECT_EQ(seen.size(), perPage);
    EXPECT_FALSE(p.btn_InventoryPrev->activeInTree());
    EXPECT_TRUE(cell("109_D_Top02")->get<DressInventoryItem>()->icon_Heart->activeInTree());
    // No two cells of a page share a slot.
    std::vector<std::pair<float, float>> places;
    for (auto* c : p.iconList_Dress)
        if (c->activeInTree())
            places.push_back({c->transform().position.x, c->transform().position.y});
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());

    tap(cell("109_D_Top02"));
    EXPECT_TRUE(p.image_SelectedCell->activeInTree());
    tap(p.btn_InventoryNext);
    Strings second = offered();
    EXPECT_EQ(second.size(), total - perPage);
    EXPECT_FALSE(p.image_SelectedCell->activeInTree());
    EXPECT_FALSE(p.btn_InventoryNext->activeInTree());
    for (const auto& name : second) EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0);
    tap(cell("109_D_Top19"));
    EXPECT_FALSE(p.image_Perfect->activeInTree());  // Plain, she wished Cute
    tap(p.btn_InventoryPrev);
    EXPECT_EQ(offered(), seen);
    tap(p.btn_Next);
    EXPECT_EQ(p.strList_UserSelectedImage, Strings{"109_D_Top19"});
    EXPECT_EQ(p.textPlayPartsName->text().text, "● Bottoms");
    EXPECT_FALSE(p.btn_InventoryPrev->activeInTree());
    EXPECT_FALSE(p.btn_InventoryNext->activeInTree());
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
