// Dressing the player's own character: from the hub to the dress-up scene and back by taps.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DressUpFixture.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scripts/DressUp/DressUpManager.h"
#include "game/Scripts/DressUp/FullScreen.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/Tint.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Main/MyCharacterManager.h"

namespace bellacove::game::testing {
namespace {

TEST_F(DressUpTest, EachTabListsOnlyItsOwnedItems) {
    toHub();
    // Worn but no longer owned: shown on the character, never offered.
    prefs().setInt("saveDress108_Outer03", 1);
    prefs().deleteKey("saveTutorial_DressUp");
    openDressUp();
    EXPECT_EQ(prefs().getInt("saveTutorial_DressUp"), 1);
    EXPECT_TRUE(worn("108_Outer03"));
    EXPECT_EQ(m().iconList_Dress[row("108_Outer01")]->sprite().path, "Icon/Dress/I_108_Outer01");
    EXPECT_NE(m().iconList_Dress[row("108_Outer03")]->sprite().path, "Icon/Dress/I_108_Outer03");

    struct Case {
        int tab;  ///< -1: as the scene opens
        std::set<std::string> listed;
        bool takeOff, palette;
    };
    const Case cases[] = {
        {-1, {"108_Outer01", "108_Outer02"}, true, false},
        {1, {"102_Face_Eye01"}, false, true},
        {3, {"104_Face_Cheek01", "104_Face_Cheek02"}, false, true},
        {4, {"105_Face_Lips01"}, false, false},
        {5, {"106_Hair_Front07"}, true, true},
        {8, {"109_D_Top01"}, true, false},
        {7, {"108_Outer01", "108_Outer02"}, true, false},
    };
    for (const auto& c : cases) {
        game().audio().clear();
        if (c.tab >= 0) tapTab(c.tab);
        EXPECT_EQ(paperSounds(), c.tab >= 0 ? 1 : 0) << c.tab;
        int selected = c.tab >= 0 ? c.tab : 7;
        EXPECT_EQ(listedItems(), c.listed) << c.tab;
        EXPECT_EQ(m().btn_ClearDress->activeInTree(), c.takeOff) << c.tab;
        EXPECT_EQ(m().bg_ColorPalette->activeInTree(), c.palette) << c.tab;
        for (size_t i = 0; i < m().iconList_Tab.size(); ++i)
            EXPECT_EQ(m().iconList_Tab[i]->sprite().tint, static_cast<int>(i) == selected
                                                              ? engine::Color::white()
                                                              : DressUpManager::tabColor())
                << c.tab << " " << i;
    }

    // A tab whose tag is no position (a scene edited by hand) is ignored, not thrown over.
    m().iconList_Tab[1]->setTag("Eye");
    game().audio().clear();
    tapTab(1);
    EXPECT_EQ(paperSounds(), 0);
    EXPECT_EQ(listedItems(), cases[std::size(cases) - 1].listed);

    // The full-screen view hides all of that and brings it back. Alone, she steps forward:
    // larger, her soles at 72 per cent of the screen's height; then back where she was.
    engine::Element& me = *host().find("Canvas/MyCharacter");
    host().layout();
    const engine::RectF before = me.screenRect;
    tap(host().find("Canvas/UI_Dress/Btn_FullScreen"));
    EXPECT_FALSE(visible("Canvas/UI_Dress"));
    host().layout();
    const engine::RectF close = me.screenRect;
    EXPECT_GT(close.h, before.h * 1.3f);
    EXPECT_NEAR(close.y + close.h * FullScreen::kSoles, 0.72f * host().gameArea().y, 1.f);
    tap(host().find("Canvas/Btn_CloseFullScreen"));
    EXPECT_TRUE(visible("Canvas/UI_Dress/Items"));
    EXPECT_FALSE(visible("Canvas/Btn_CloseFullScreen"));
    host().layout();
    EXPECT_EQ(me.screenRect.y, before.y);
    EXPECT_EQ(me.screenRect.h, before.h);
}

// On every screen shape she stands on the floor wholly above the tray, with her shadow, in
// the dressing mode and in the closet, and the tray, as wide as the screen, holds its rows.
TEST_F(DressUpTest, SheStandsAboveTheTrayOnEveryShape) {
    enterDressUp();
    engine::Element& me = *host().find("Canvas/MyCharacter");
    auto check = [&](const char* tray, const std::vector<const char*>& inside,
                     engine::Vec2 screen) {
        const engine::RectF t = host().find(tray)->screenRect;
        const engine::RectF c = me.screenRect;
        const engine::RectF shadow = host().find("Canvas/MyCharacter/Shadow")->screenRect;
        EXPECT_GE(c.y, 0) << tray << " " << screen.x << "x" << screen.y;
        EXPECT_LE(shadow.y + shadow.h, t.y) << tray << " " << screen.x << "x" << screen.y;
        EXPECT_LE(c.y + c.h * FullScreen::kSoles, t.y) << tray << " " << screen.x;
        EXPECT_NEAR(t.y + t.h, host().gameArea().y, 1.f) << tray << " " << screen.x;
        EXPECT_NEAR(t.w, screen.x, 1.f) << tray << " " << screen.x;  // no floor either side
        for (const char* name : inside) {
            const engine::RectF r = host().find(name)->screenRect;
            EXPECT_GE(r.y, t.y) << name << " " << screen.x << "x" << screen.y;
            EXPECT_LE(r.y + r.h, t.y + t.h) << name << " " << screen.x << "x" << screen.y;
        }
    };
    const engine::Vec2 shapes[] = {{1080, 1920}, {1242, 2688}, {1536, 2048}, {720, 1280}};
    for (auto screen : shapes) {
        host().setScreenSize(screen);
        game().frames(2);
        host().layout();
        check("Canvas/UI_Dress/Tray", {"Canvas/UI_Dress/Tabs", "Canvas/UI_Dress/Items"}, screen);
    }
    tap(host().find("Canvas/UI_Dress/Btn_OpenCloset"));
    for (auto screen : shapes) {
        host().setScreenSize(screen);
        game().frames(2);
        host().layout();
        check("Canvas/UI_Closet/Tray",
              {"Canvas/UI_Closet/Frame", "Canvas/UI_Closet/Page", "Canvas/UI_Closet/Btn_LoadDress"},
              screen);
    }
}

// On every screen shape the round buttons, their words included, stand clear of the starting
// room's pieces and of each other, and every piece is on the screen, clear of the tray.
TEST_F(DressUpTest, TheButtonsStandClearOfTheStartingRoom) {
    enterDressUp();
    const char* buttons[] = {"Btn_GoToMain",   "Btn_FullScreen", "Btn_AllClearDress",
                             "Btn_ClearDress", "Btn_OpenCloset", "Btn_OpenEditRoom"};
    const engine::Vec2 shapes[] = {{1080, 1920}, {1242, 2688}, {1536, 2048}, {720, 1280}};
    for (auto screen : shapes) {
        host().setScreenSize(screen);
        game().frames(2);
        host().layout();
        const std::string at = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        std::vector<std::pair<std::string, engine::RectF>> drawn;
        for (const char* name : buttons) {
            engine::Element* b = host().find(std::string("Canvas/UI_Dress/") + name);
            ASSERT_NE(b, nullptr) << name;
            drawn.emplace_back(name, b->screenRect);
            drawn.emplace_back(std::string(name) + "/Caption", b->find("Caption")->screenRect);
        }
        auto button = [](const std::string& name) { return name.substr(0, name.find('/')); };
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                if (button(drawn[i].first) == button(drawn[j].first)) continue;
                EXPECT_FALSE(drawn[i].second.intersects(drawn[j].second))
                    << drawn[i].first << " on " << drawn[j].first << " " << at;
            }
        const engine::RectF tray = host().find("Canvas/UI_Dress/Tray")->screenRect;
        int pieces = 0;
        for (auto& piece : host().find("Room/Furniture")->children()) {
            if (!piece->activeSelf()) continue;
            ++pieces;
            const engine::RectF r = piece->screenRect;
            EXPECT_GE(r.x, 0) << piece->sprite().path << " " << at;
            EXPECT_LE(r.x + r.w, screen.x) << piece->sprite().path << " " << at;
            EXPECT_LE(r.y + r.h, tray.y) << piece->sprite().path << " " << at;
            for (const auto& [name, rect] : drawn)
                EXPECT_FALSE(rect.intersects(r))
                    << name << " on " << piece->sprite().path << " " << at;
        }
        EXPECT_EQ(pieces, 3) << at;  // the rug, the bed and the vase of the small tables
    }
}

TEST_F(DressUpTest, PickReplacesTakeOffEmptiesTintCoversTheCategory) {
    enterDressUp();
    tapItem("108_Outer01");
    tapItem("108_Outer02");
    tapItem("108_Outer02");
    EXPECT_FALSE(worn("108_Outer01"));
    EXPECT_TRUE(worn("108_Outer02"));
    EXPECT_TRUE(worn("109_D_Top01"));                      // other categories stay as they were
    EXPECT_FALSE(prefs().hasKey("saveDress108_Outer02"));  // picks are saved on the way out

    tapTab(8);
    tap(m().btn_ClearDress);
    EXPECT_FALSE(worn("109_D_Top01"));
    EXPECT_FALSE(prefs().hasKey("saveDress109_D_Top01"));

    // A tint reaches the cheek that is not worn, which then shows it when put on.
    tapTab(3);
    tap(m().iconList_ColorPalette.at(17));
    engine::Color rose = tintFromCode("e8707e");
    for (const char* cheek : {"104_Face_Cheek01", "104_Face_Cheek02"}) {
        EXPECT_EQ(prefs().getString(std::string("saveDressColor") + cheek), "e8707e") << cheek;
        EXPECT_EQ(m().imageList_Dress[row(cheek)]->sprite().tint, rose) << cheek;
    }
    EXPECT_EQ(prefs().getString("saveDressColor102_Face_Eye01"), "c67958");
    tapItem("104_Face_Cheek02");
    EXPECT_TRUE(worn("104_Face_Cheek02"));
    EXPECT_FALSE(worn("104_Face_Cheek01"));

    backToMain();
    struct Saved {
        const char* image;
        int dress;
        const char* color;  ///< null: not written
    };
    for (auto s : {Saved{"108_Outer02", 1, nullptr}, Saved{"108_Outer01", 0, nullptr},
                   Saved{"109_D_Top01", 0, nullptr}, Saved{"104_Face_Cheek02", 1, "E8707E"},
                   Saved{"104_Face_Cheek01", 0, "e8707e"}, Saved{"102_Face_Eye01", 1, "C67958"}}) {
        EXPECT_EQ(prefs().getInt(std::string("saveDress") + s.image), s.dress) << s.image;
        if (s.color) {
            EXPECT_EQ(prefs().getString(std::string("saveDressColor") + s.image), s.color)
                << s.image;
        }
    }
    // The hub's card wears it.
    auto& hub = *MyCharacterManager::instance;
    auto layer = [&](const std::string& name) {
        for (auto* l : hub.imageList_Dress)
            if (l->name() == name) return l;
        return static_cast<engine::Element*>(nullptr);
    };
    EXPECT_TRUE(layer("108_Outer02")->activeSelf());
    EXPECT_FALSE(layer("109_D_Top01")->activeSelf());
    EXPECT_TRUE(layer("104_Face_Cheek02")->activeSelf());
    EXPECT_EQ(layer("104_Face_Cheek02")->sprite().tint, rose);
}

TEST_F(DressUpTest, ResetThenLeaveSavesTheBaseOutfit) {
    enterDressUp();
    tapTab(5);
    tap(m().iconList_ColorPalette.at(12));  // hair coloured: the reset forgets it
    tapTab(7);
    tapItem("108_Outer01");
    tap(host().find("Canvas/UI_Dress/Btn_AllClearDress"));

    const std::set<std::string> base = {"101_Body01",       "102_Face_Eye01",  "103_Face_Eyebrow01",
                                        "104_Face_Cheek01", "105_Face_Lips01", "106_Hair_Front07",
                                        "107_Hair_Back09"};
    for (const auto& image : m().strList_DressImage) {
        EXPECT_EQ(worn(image), base.contains(image)) << image;
        EXPECT_EQ(prefs().hasKey("saveDress" + image), base.contains(image)) << image;
    }
    EXPECT_EQ(prefs().getString("saveDressColor102_Face_Eye01"), "8a5a44");
    EXPECT_EQ(prefs().getString("saveDressColor102_Face_Eye02"), "8a5a44");
    EXPECT_EQ(prefs().getString("saveDressColor103_Face_Eyebrow01"), "8a5a44");
    EXPECT_EQ(prefs().getString("saveDressColor104_Face_Cheek02"), "ff9fb2");
    EXPECT_FALSE(prefs().hasKey("saveDressColor106_Hair_Front07"));
    // Hair without a saved tint keeps its natural colour, never vanishing.
    EXPECT_EQ(m().imageList_Dress[row("106_Hair_Front07")]->sprite().tint,
              defaultTintFor("106_Hair_Front07"));

    const auto images = m().strList_DressImage;
    backToMain();
    for (const auto& image : images)
        EXPECT_EQ(prefs().getInt("saveDress" + image), base.contains(image) ? 1 : 0) << image;
    EXPECT_EQ(prefs().getString("saveDressColor102_Face_Eye01"), "8A5A44");
    EXPECT_EQ(prefs().getString("saveDressColor101_Body01"),
              codeFromTint(defaultTintFor("101_Body01")));
}

// Picks are saved on the way home, and also when the app is sent away or closed meanwhile: a
// phone may end it without another word after the pause.
TEST_F(DressUpTest, PauseAndQuitKeepThePicks) {
    enterDressUp();
    tapItem("108_Outer02");
    tapTab(8);
    tap(m().btn_ClearDress);
    EXPECT_FALSE(prefs().hasKey("saveDress108_Outer02"));
    host().notifyPause(true);
    EXPECT_EQ(prefs().getInt("saveDress108_Outer02"), 1);
    EXPECT_EQ(prefs().getInt("saveDress109_D_Top01"), 0);
    host().notifyPause(false);

    tapTab(7);
    tapItem("108_Outer01");
    game().relaunch();
    game().run(2.5);
    ASSERT_EQ(host().sceneName(), "Main");
    EXPECT_EQ(prefs().getInt("saveDress108_Outer01"), 1);
    EXPECT_EQ(prefs().getInt("saveDress108_Outer02"), 0);
}

TEST_F(DressUpTest, LoadDressCopiesThePreviewAndSavesIt) {
    enterDressUp();
    // A preview wearing only the second outer in rose, then one wearing nothing.
    auto preview = buildCharacter(*host().find("Canvas"), "Preview");
    m().imageList_DressCloset = preview.layers;
    preview.layers[row("108_Outer02")]->setActive(true);
    preview.layers[row("108_Outer02")]->sprite().tint = tintFromCode("e8707e");
    m().LoadDress();
    for (const auto& image : m().strList_DressImage) {
        EXPECT_EQ(worn(image), image == "108_Outer02") << image;
        EXPECT_EQ(prefs().getInt("saveDress" + image), image == "108_Outer02" ? 1 : 0) << image;
    }
    EXPECT_EQ(prefs().getString("saveDressColor108_Outer02"), "E8707E");
    EXPECT_EQ(m().imageList_Dress[row("108_Outer02")]->sprite().tint, tintFromCode("e8707e"));

    preview.layers[row("108_Outer02")]->setActive(false);
    m().LoadDress();
    for (const auto& image : m().strList_DressImage) EXPECT_FALSE(worn(image)) << image;
}

TEST_F(DressUpTest, ResetWithAShortPaletteLeavesTheFaceUntinted) {
    writeContent("CSV/ColorPalette.csv", "hexCode\nffffff\n8a5a44\n");
    enterDressUp();
    tap(host().find("Canvas/UI_Dress/Btn_AllClearDress"));
    EXPECT_TRUE(worn("102_Face_Eye01"));
    EXPECT_FALSE(prefs().hasKey("saveDressColor102_Face_Eye01"));
    EXPECT_FALSE(prefs().hasKey("saveDressColor104_Face_Cheek01"));
}

// With no outerwear owned the scene opens on the next tab that lists something; a tab with
// nothing owned says so; what she wears is ticked on its button.
TEST_F(DressUpTest, OpensOnATabWithItemsAndMarksWhatIsWorn) {
    toHub();
    prefs().setInt("saveMyDress108_Outer01", 0);
    prefs().setInt("saveMyDress108_Outer02", 0);
    openDressUp();
    EXPECT_EQ(m().index_Tab, 8);
    EXPECT_EQ(m().strTab, "D_Top");
    EXPECT_EQ(listedItems(), (std::set<std::string>{"109_D_Top01"}));
    EXPECT_EQ(m().iconList_Tab[8]->sprite().tint, engine::Color::white());
    EXPECT_FALSE(visible("Canvas/UI_Dress/Text_EmptyTab"));
    auto worn = [&](const std::string& image) {
        return m().iconList_Dress.at(row(image))->find("Worn")->activeSelf();
    };
    EXPECT_TRUE(worn("109_D_Top01"));
    tap(m().btn_ClearDress);
    EXPECT_FALSE(worn("109_D_Top01"));

    tapTab(7);
    EXPECT_TRUE(listedItems().empty());
    EXPECT_TRUE(visible("Canvas/UI_Dress/Text_EmptyTab"));
    EXPECT_EQ(m().text_EmptyTab->text().text, "Nothing to wear here yet.");
    tapTab(3);
    EXPECT_FALSE(visible("Canvas/UI_Dress/Text_EmptyTab"));
    EXPECT_TRUE(worn("104_Face_Cheek01"));
    tapItem("104_Face_Cheek02");
    EXPECT_FALSE(worn("104_Face_Cheek01"));
    EXPECT_TRUE(worn("104_Face_Cheek02"));
}

// The tray is as tall as the tab shown needs: the rows of what she owns of it, its palette,
// and under a tab she owns part of, a line on where more come from (none under a tab she owns
// whole, or an empty one, which says so instead). Its tabs stay under the finger and she stays
// on the floor above it, where she stood.
TEST_F(DressUpTest, TheTrayFitsEachTabWhileTheTabsAndSheStayPut) {
    toHub();
    prefs().setInt("saveMyDress109_D_Top01", 0);
    openDressUp();
    host().layout();
    auto rect = [&](const char* name) { return host().find(name)->screenRect; };
    const engine::RectF tabs = rect("Canvas/UI_Dress/Tabs");
    const engine::RectF me = rect("Canvas/MyCharacter");
    struct Case {
        int tab;  ///< -1: as the scene opens, on the outerwear
        bool more, empty, palette;
    };
    std::set<float> heights;
    for (auto c :
         {Case{-1, true, false, false}, Case{3, false, false, true}, Case{8, false, true, false}}) {
        if (c.tab >= 0) tapTab(c.tab);
        host().layout();
        EXPECT_EQ(visible("Canvas/UI_Dress/Text_MoreClothes"), c.more) << c.tab;
        EXPECT_EQ(visible("Canvas/UI_Dress/Text_EmptyTab"), c.empty) << c.tab;
        EXPECT_EQ(visible("Canvas/UI_Dress/Bg_ColorPalette"), c.palette) << c.tab;
        const engine::RectF tray = rect("Canvas/UI_Dress/Tray");
        heights.insert(tray.h);
        for (const char* part :
             {"Canvas/UI_Dress/Text_MoreClothes", "Canvas/UI_Dress/Text_EmptyTab",
              "Canvas/UI_Dress/Bg_ColorPalette"}) {
            if (!visible(part)) continue;
            EXPECT_GE(rect(part).y, tray.y) << part << " " << c.tab;
            EXPECT_LE(rect(part).y + rect(part).h, tabs.y) << part << " " << c.tab;
        }
        // The tab's name on its plate across the tray's top edge, above the items, beside her
        // shadow.
        const engine::RectF name = rect("Canvas/UI_Dress/TabName");
        const engine::RectF shadow = rect("Canvas/MyCharacter/Shadow");
        EXPECT_EQ(m().text_TabName->text().text,
                  *Catalogue::dressTabs("En")[static_cast<size_t>(m().index_Tab)].tabName)
            << c.tab;
        EXPECT_LT(name.y, tray.y) << c.tab;
        EXPECT_GT(name.y + name.h, tray.y) << c.tab;
        EXPECT_TRUE(name.x + name.w <= shadow.x || shadow.y + shadow.h <= name.y) << c.tab;
        // Each item she owns of the tab lies on a card of its own, and no card is left bare.
        std::vector<engine::RectF> items, cards;
        for (auto* item : m().iconList_Dress) {
            if (!item->activeInTree()) continue;
            items.push_back(item->screenRect);
            EXPECT_GE(item->screenRect.y, tray.y) << item->name();
            EXPECT_LE(item->screenRect.y + item->screenRect.h, tabs.y) << item->name();
            EXPECT_GE(item->screenRect.y, name.y + name.h) << item->name();
        }
        for (auto& card : host().find("Canvas/UI_Dress/ItemCards")->children())
            if (card->activeInTree()) cards.push_back(card->screenRect);
        EXPECT_EQ(cards, items) << c.tab;
        EXPECT_EQ(rect("Canvas/UI_Dress/Tabs").y, tabs.y) << c.tab;
        EXPECT_EQ(rect("Canvas/MyCharacter").y, me.y) << c.tab;
        EXPECT_LE(rect("Canvas/MyCharacter/Shadow").y + rect("Canvas/MyCharacter/Shadow").h, tray.y)
            << c.tab;
    }
    EXPECT_EQ(heights.size(), 3u);
    EXPECT_EQ(m().text_MoreClothes->text().text, "Buy more in the shops.");

    // Owning everything, no tab has the line.
    backToMain();
    for (const DressRow& row : Catalogue::dress()) prefs().setInt("saveMyDress" + *row.image, 1);
    openDressUp();
    for (int tab : {7, 8, 3}) {
        tapTab(tab);
        EXPECT_FALSE(visible("Canvas/UI_Dress/Text_MoreClothes")) << tab;
    }
}

}  // namespace
}  // namespace bellacove::game::testing
