/*
 * Writes the small tables as game content before each test, then drives the running game by
 * presses on the screen, so a scenario passes through the same hit testing as a finger. Items are
 * named by image: row turns the name into an index that serves both the icon list and the list of
 * worn layers. The item and tab helpers read DressUpManager::instance, so they need openDressUp
 * first. A test that must change prefs beforehand calls toHub and openDressUp itself instead of
 * enterDressUp.
 */
#pragma once
// The dress-up scene's scenarios share this: the small dressing tables, the way in from the
// hub at the second shop level and out again, and taps as a finger makes them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DressUpContent.h"
#include "GameFixture.h"
#include "game/Scripts/DressUp/DressUpManager.h"
#include "game/Scripts/Main/Main/MainManager.h"

namespace bellacove::game::testing {

class DressUpTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        writeContent("CSV/SystemMessage.csv", kDressUpMessages);
        writeContent("CSV/Furniture.csv", kDressUpFurniture);
        writeContent("CSV/FurnitureTab.csv", kDressUpFurnitureTab);
        // An SVG with no drawing still carries a size: Rug01 at 500 by 200 pixels is 5 by 2 world
        // units.
        for (const auto& p : kDressUpRoomPictures)
            writeContent(std::string(p.path) + ".svg",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                             std::to_string(p.w) + "\" height=\"" + std::to_string(p.h) + "\"/>");
        writeContent("CSV/Dress.csv", kDressUpDress);
        writeContent("CSV/DressTab.csv", kDressUpTab);
        writeContent("CSV/ColorPalette.csv", kDressUpPalette);
    }

    /// Through the intro to the hub at the second shop level (where dress-up opens), then
    /// into the dress-up scene by its hub button.
    void enterDressUp() {
        toHub();
        openDressUp();
    }
    void toHub() {
        playIntoMain();
        // Levels count from 0, so 1 is the second. The relaunch below starts the game again with
        // these prefs already in place.
        prefs().setInt("saveMyLevel", 1);
        prefs().setInt("saveTutorial_DressUp", 1);
        prefs().setInt("saveTutorial_DesignBag", 1);
        game().relaunch();
        game().run(2.5);
        ASSERT_EQ(host().sceneName(), "Main");
        if (MainManager::instance->panel_Goals->activeInTree())
            tap(host().find("Canvas/Panel_Goals/Card/Btn_CloseGoals"));
    }
    void openDressUp() {
        // Checked here as well as in toHub, since a test may also arrive from backToMain.
        if (MainManager::instance->panel_Goals->activeInTree())
            tap(host().find("Canvas/Panel_Goals/Card/Btn_CloseGoals"));
        tap(MainManager::instance->btn_GoToDressUp);
        game().run(2.5);
        ASSERT_EQ(host().sceneName(), "DressUp");
        ASSERT_NE(DressUpManager::instance, nullptr);
    }

    void backToMain() {
        tap(host().find("Canvas/UI_Dress/Btn_GoToMain"));
        game().run(2.5);
        ASSERT_EQ(host().sceneName(), "Main");
    }

    // The topmost element at the centre must be the target itself, so a covered button fails and
    // the message names what covers it. Press and release fall in separate frames. A failed ASSERT
    // leaves only this function; the calling test runs on.
    void tap(engine::Element* e) {
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->activeInTree()) << e->path();
        auto at = e->screenRect.center();
        ASSERT_EQ(host().hitTest(at), e)
            << e->path() << " under " << (host().hitTest(at) ? host().hitTest(at)->path() : "");
        host().pointerDown(at);
        game().frames(1);
        host().pointerUp(at);
        game().frames(1);
    }

    DressUpManager& m() { return *DressUpManager::instance; }
    size_t row(const std::string& image) {
        for (size_t i = 0; i < m().strList_DressImage.size(); ++i)
            if (m().strList_DressImage[i] == image) return i;
        // An unknown name fails the test without stopping it, and the caller goes on with row 0.
        ADD_FAILURE() << image;
        return 0;
    }
    void tapTab(int index) { tap(m().iconList_Tab.at(index)); }
    void tapItem(const std::string& image) { tap(m().iconList_Dress.at(row(image))); }
    // Reads the layer's own flag, so a hidden parent does not change the answer, unlike in
    // listedItems.
    bool worn(const std::string& image) { return m().imageList_Dress.at(row(image))->activeSelf(); }
    // Counts from the last audio().clear(), so clear first to measure a single tap.
    int paperSounds() {
        int n = 0;
        for (const auto& e : game().audio().events())
            n += e.kind == engine::RecordingAudio::Event::Effect && e.path == "Sound/Paper";
        return n;
    }
    std::set<std::string> listedItems() {
        std::set<std::string> names;
        for (auto* b : m().iconList_Dress)
            if (b->activeInTree()) names.insert(b->name());
        return names;
    }
};

}  // namespace bellacove::game::testing
