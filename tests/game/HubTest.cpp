// The hub's cat, hints and the player's own character.

#include <gtest/gtest.h>

#include <map>

#include "GameFixture.h"
#include "game/Scripts/Global/Tint.h"
#include "game/Scripts/Main/Main/CatManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Main/MyCharacterManager.h"

namespace bellacove::game::testing {
namespace {

using HubTest = MiniGameTest;

// Opens the pop-up twice and then closes it with a press at the button's place on the screen, so
// it covers the text being swapped while the panel is open as well as the button being within
// reach. The guest alarm's text has to be filled in before any pop-up is asked for.
TEST_F(HubTest, PopupAndGuestAlarm) {
    playIntoMain();
    auto& cat = *CatMessageManager::instance;
    EXPECT_FALSE(cat.panel_SystemMessage->activeInTree());
    EXPECT_EQ(cat.text_GuestAlarm->text().text, "Guests are coming!");
    cat.OpenSystemMessage(501);
    cat.OpenSystemMessage(404);  // replaces the text, stays open
    EXPECT_TRUE(cat.panel_SystemMessage->activeInTree());
    EXPECT_EQ(cat.text_SystemMessage->text().text, "Design your bag!");
    // The panel has just been switched on, so a frame has to lay it out before the close button's
    // rectangle is used.
    game().frames(1);
    // Asks which element a press at the button's centre would land on. If something else lay over
    // the button, this fails with that element's path, which says more than a pop-up that stays
    // open.
    auto* hit = host().hitTest(
        host().find("Canvas/Panel_SystemMessage/Card/Btn_Close")->screenRect.center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->path(), "Canvas/Panel_SystemMessage/Card/Btn_Close");
    host().pointerDown(
        host().find("Canvas/Panel_SystemMessage/Card/Btn_Close")->screenRect.center());
    host().pointerUp(host().find("Canvas/Panel_SystemMessage/Card/Btn_Close")->screenRect.center());
    game().frames(1);
    EXPECT_FALSE(cat.panel_SystemMessage->activeInTree());
}

// The dress-up hint opens from level 1 and the bag hint from level 2, and level 5 shows that both
// stay available later. After the table of levels, the test turns to the saved flags that keep a
// hint from coming back.
TEST_F(HubTest, HintsByLevel) {
    playIntoMain();
    auto& cat = *CatMessageManager::instance;
    struct Case {
        int level;
        bool dressUp, designBag;
    };
    for (auto c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{5, true, true}}) {
        prefs().setInt("saveMyLevel", c.level);
        // Both panels are hidden before each case. Otherwise a panel opened at level 1 would still
        // be active at level 2, and the check would pass even if the call did nothing.
        cat.panel_Tutorial_DressUp->setActive(false);
        cat.panel_Tutorial_DesignBag->setActive(false);
        cat.Tutorial_DressUp();
        cat.Tutorial_DesignBag();
        EXPECT_EQ(cat.panel_Tutorial_DressUp->activeSelf(), c.dressUp) << c.level;
        EXPECT_EQ(cat.panel_Tutorial_DesignBag->activeSelf(), c.designBag) << c.level;
    }
    EXPECT_EQ(cat.text_Tutorial_DesignBag->text().text, "Design your bag!");
    // Closing the bag hint saves its flag as 1, and the flag outweighs the level: the level is
    // still 5 from the last case, yet asking for the hint again leaves it hidden.
    cat.Btn_CloseTutorial_DesignBag();
    cat.Tutorial_DesignBag();
    EXPECT_FALSE(cat.panel_Tutorial_DesignBag->activeSelf());
    EXPECT_EQ(prefs().getInt("saveTutorial_DesignBag"), 1);
    // Here the flag is written by hand, so this part checks that the dress-up hint reads it, not
    // that closing the hint saves it. The panel has to be hidden first because the level 5 case
    // left it open.
    prefs().setInt("saveTutorial_DressUp", 1);
    cat.panel_Tutorial_DressUp->setActive(false);
    cat.Tutorial_DressUp();
    EXPECT_FALSE(cat.panel_Tutorial_DressUp->activeSelf());
}

// The hints stand by what they are about: the dress-up hint's hand points down at the
// dress-up button wherever the row of hub buttons puts it, and the guest alarm's bubble comes
// down to the cat, its tail (a quarter in from its left) over her.
TEST_F(HubTest, HintsPointAtWhatTheyAreAbout) {
    playIntoMain();
    prefs().setInt("saveMyLevel", 1);  // the hub offers dress-up from the second shop
    // The hub's buttons follow the saved level when the scene starts, so the scene is loaded again
    // after the change. The manager is taken only after that, so that it is the one of the scene
    // being tested.
    host().loadScene("Main");
    game().frames(1);
    auto& cat = *CatMessageManager::instance;
    cat.Tutorial_DressUp();
    ASSERT_TRUE(cat.panel_Tutorial_DressUp->activeInTree());
    game().frames(2);
    engine::Element* button = host().find("Canvas/HubButtons/Btn_GoToDressUp");
    ASSERT_TRUE(button && button->activeInTree());
    const engine::RectF b = button->screenRect;
    const engine::RectF hand = cat.image_Tutorial_DressUp->find("Hand")->screenRect;
    EXPECT_GT(hand.center().x, b.x);
    EXPECT_LT(hand.center().x, b.x + b.w);
    // Screen y grows downwards, so y + h is the hand's lower end. It may stop just under 20 short
    // of the button's top and must end above the button's middle: for a button at y 600 that is
    // 100 high, between 580 and 650.
    EXPECT_GT(hand.y + hand.h, b.y - 20);  // its fingertip reaches the button
    EXPECT_LT(hand.y + hand.h, b.y + b.h / 2);
    // Over the dim the button stands lit where it is, the same picture with the same word.
    engine::Element* lit = cat.panel_Tutorial_DressUp->find("Spotlight/Button");
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->sprite().path, button->sprite().path);
    // The copy has to cover the real button to within one unit in centre and width, or the player
    // would see two buttons slightly apart.
    EXPECT_NEAR(lit->screenRect.center().x, b.center().x, 1);
    EXPECT_NEAR(lit->screenRect.center().y, b.center().y, 1);
    EXPECT_NEAR(lit->screenRect.w, b.w, 1);
    EXPECT_EQ(lit->find("Caption/Text_Caption")->text().text,
              button->find("Caption/Text_Caption")->text().text);
    cat.panel_Tutorial_DressUp->setActive(false);

    cat.OpenCatMessage_GuestAlarm();
    game().frames(2);
    const engine::RectF bubble = cat.image_CatMessage_GuestAlarm->screenRect;
    // Which cat is on screen is drawn at each start, so the test looks for the active one. All
    // three elements must exist in the scene, since each is used without a null check.
    engine::Element* shown = nullptr;
    for (const char* name : {"Cat01", "Cat02", "Cat03"})
        if (auto* c = host().find(std::string("Canvas/Cats/") + name); c->activeInTree()) shown = c;
    ASSERT_NE(shown, nullptr);
    const engine::RectF c = shown->screenRect;
    // The tail is measured at 26% of the bubble's width: a bubble at x 100 that is 200 wide has it
    // at 152, and that point must fall between the cat's two sides.
    const float tail = bubble.x + bubble.w * 0.26f;
    EXPECT_GT(tail, c.x);
    EXPECT_LT(tail, c.x + c.w);
    // The bubble may cover at most the top 15% of the cat and must float less than 60 canvas units
    // above her. For a cat at y 500, 200 high, at scale 1, its lower edge lies above 530 or on it,
    // and below 440.
    EXPECT_LE(bubble.y + bubble.h, c.y + c.h * 0.15f);
    EXPECT_GT(bubble.y + bubble.h, c.y - 60 * host().canvasScale());
}

// Both hints use one panel, so showing one has to switch the other's picture off. The second is
// asked for without closing the first, which is the case where a leftover picture would show.
TEST_F(HubTest, PlayHintsShareOnePanel) {
    playIntoMain();
    auto& cat = *CatMessageManager::instance;
    cat.ShowTutorial_Play();
    EXPECT_TRUE(cat.image_Tutorial_Play->activeSelf());
    EXPECT_FALSE(cat.image_Tutorial_FreePlay->activeSelf());
    cat.ShowTutorial_FreePlay();
    EXPECT_FALSE(cat.image_Tutorial_Play->activeSelf());
    EXPECT_EQ(cat.text_Tutorial->text().text, "Any item will do.");
    cat.Btn_CloseTutorial();
    EXPECT_FALSE(cat.panel_Tutorial->activeSelf());
}

TEST_F(HubTest, OneCatEachStartDrawnFromTheSeed) {
    playIntoMain();
    std::map<std::string, int> seen;
    // The count starts afresh at each load, while the map gathers names over all thirty. With an
    // even draw, thirty loads would miss one of the three cats only about once in 60,000 tries.
    for (int i = 0; i < 30; ++i) {
        host().loadScene("Main");
        game().frames(1);
        int shown = 0;
        for (const char* name : {"Canvas/Cats/Cat01", "Canvas/Cats/Cat02", "Canvas/Cats/Cat03"})
            if (visible(name)) {
                ++shown;
                ++seen[name];
            }
        ASSERT_EQ(shown, 1);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(HubTest, CharacterWearsTheSavedOutfit) {
    launch();
    // With the intro marked as done, the relaunch skips the new player's set-up, which would put
    // on the starting outfit, 109_D_Top01 included, over the values saved here.
    prefs().setInt("saveIntro", 1);
    prefs().setInt("saveDress101_Body01", 1);
    prefs().setString("saveDressColor101_Body01", "F0C8A0");
    prefs().setInt("saveDress106_Hair_Front07", 1);  // no tint code: the natural default
    prefs().setInt("saveDress105_Face_Lips01", 1);
    prefs().setInt("saveDress109_D_Top01", 2);  // only exactly 1 is worn
    prefs().setInt("saveDress110_D_Bottom01", 0);
    game().relaunch();
    game().run(1.5);
    ASSERT_EQ(host().sceneName(), "Main");
    auto* body = host().find("Canvas/MyCharacter/Layers/101_Body01");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeInTree());
    EXPECT_EQ(body->sprite().tint, engine::Color::fromRgba8(0xF0, 0xC8, 0xA0));
    EXPECT_TRUE(visible("Canvas/MyCharacter/Layers/106_Hair_Front07"));
    EXPECT_EQ(host().find("Canvas/MyCharacter/Layers/106_Hair_Front07")->sprite().tint,
              defaultTintFor("106_Hair_Front07"));
    // Makes sure the default hair tint is a real colour; if it were white, the check above would
    // also pass for a sprite that was never tinted.
    EXPECT_NE(defaultTintFor("106_Hair_Front07"), engine::Color::white());
    EXPECT_TRUE(visible("Canvas/MyCharacter/Layers/105_Face_Lips01"));
    EXPECT_EQ(host().find("Canvas/MyCharacter/Layers/105_Face_Lips01")->sprite().tint,
              engine::Color::white());
    EXPECT_FALSE(visible("Canvas/MyCharacter/Layers/109_D_Top01"));
    EXPECT_FALSE(visible("Canvas/MyCharacter/Layers/110_D_Bottom01"));
    EXPECT_TRUE(MyCharacterManager::instance->ani_MyCharacter->animation().playing);
}

// The goals card is as tall as what it shows: the close button comes right under the way to
// the next shop, or under the cleared shop's message when there is one.
TEST_F(HubTest, GoalsCardFitsWhatItShows) {
    playIntoMain();
    auto& m = *MainManager::instance;
    for (bool cleared : {false, true}) {
        // With saveGoals at 0 the panel counts as not yet closed by the player, so it may open in
        // both rounds.
        prefs().setInt("saveGoals", 0);
        prefs().setInt("saveClearShop", cleared ? 1 : 0);
        m.SetGoals();
        game().frames(30);  // the card's pop is over
        host().layout();
        const engine::RectF card = host().find("Canvas/Panel_Goals/Card")->screenRect;
        const engine::RectF button =
            host().find("Canvas/Panel_Goals/Card/Btn_CloseGoals")->screenRect;
        // The lowest thing on the card differs: the finished shop's message once it is cleared,
        // the upgrade line before that. The gap to the button is measured from its lower edge.
        engine::Element* last = cleared ? m.image_CompleteMessage : m.text_Description_Upgrade;
        ASSERT_TRUE(last->activeInTree()) << cleared;
        const float lastBottom = last->screenRect.y + last->screenRect.h;
        const float scale = host().canvasScale();
        EXPECT_LE(lastBottom, button.y) << cleared;
        // The limit is in canvas units, so it is multiplied by the scale: at 1.5 the gap must stay
        // under 120.
        EXPECT_LT(button.y - lastBottom, 80 * scale)
            << "an empty band above the button " << cleared;
        EXPECT_GE(button.y, card.y) << cleared;
        EXPECT_LE(button.y + button.h, card.y + card.h) << cleared;
    }
}

}  // namespace
}  // namespace bellacove::game::testing
