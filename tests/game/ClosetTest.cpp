// The closet of fifty saved outfits, played by taps: save, change, load back, page round,
// delete, and the shown slot kept for the run.

#include <gtest/gtest.h>

#include <string>

#include "DressUpFixture.h"
#include "game/Scripts/DressUp/ClosetManager.h"
#include "game/Scripts/Global/Tint.h"

namespace bellacove::game::testing {
namespace {

class ClosetTest : public DressUpTest {
protected:
    ClosetManager& c() { return *ClosetManager::instance; }
    engine::Element* closet(const std::string& path) {
        return host().find("Canvas/UI_Closet/" + path);
    }
    bool previewShows(const std::string& image) {
        return c().imageList_DressCloset.at(row(image))->activeSelf();
    }
    int shownPreviewLayers() {
        int n = 0;
        for (auto* l : c().imageList_DressCloset) n += l->activeSelf();
        return n;
    }
    void confirm() { tap(host().find("Canvas/Panel_ClosetMessage/Card/Btn_Confirm")); }
    void openCloset() { tap(host().find("Canvas/UI_Dress/Btn_OpenCloset")); }
};

TEST_F(ClosetTest, SaveChangeLoadWearsTheSavedOutfitWithItsTints) {
    enterDressUp();
    tapTab(3);
    tap(m().iconList_ColorPalette.at(17));  // rose cheeks
    tapTab(7);
    tapItem("108_Outer02");

    game().audio().clear();
    openCloset();
    EXPECT_EQ(paperSounds(), 1);
    EXPECT_FALSE(visible("Canvas/UI_Dress"));
    EXPECT_TRUE(visible("Canvas/Character_Closet"));
    EXPECT_EQ(c().text_Page->text().text, "1 / 50");
    EXPECT_EQ(shownPreviewLayers(), 0);  // a slot never saved shows nobody

    // Load and delete offer nothing for an empty slot, with the click all the same.
    game().audio().clear();
    tap(closet("Btn_LoadDress"));
    tap(closet("Btn_DeleteDress"));
    EXPECT_EQ(paperSounds(), 2);
    EXPECT_FALSE(visible("Canvas/Panel_ClosetMessage"));

    tap(host().find("Canvas/UI_ClosetSave/Btn_SaveDress"));
    EXPECT_TRUE(visible("Canvas/Panel_ClosetMessage"));
    EXPECT_EQ(c().text_Description->text().text, "Save here?");
    EXPECT_FALSE(prefs().hasKey("saveClosetSlot1"));  // nothing before the confirmation
    confirm();
    EXPECT_FALSE(visible("Canvas/Panel_ClosetMessage"));
    EXPECT_EQ(prefs().getInt("saveClosetSlot1"), 1);
    EXPECT_EQ(prefs().getInt("saveDress1108_Outer02"), 1);
    EXPECT_EQ(prefs().getInt("saveDress1108_Outer01"), 0);
    EXPECT_EQ(prefs().getString("saveDressColor1104_Face_Cheek01"), "E8707E");
    EXPECT_FALSE(prefs().hasKey("saveDressColor1108_Outer01"));  // tints of worn items only
    EXPECT_TRUE(previewShows("108_Outer02"));
    EXPECT_EQ(c().imageList_DressCloset[row("104_Face_Cheek01")]->sprite().tint,
              tintFromCode("E8707E"));

    // Change clothes and tints, then wear slot 1 again.
    tap(closet("Btn_CloseCloset"));
    EXPECT_TRUE(visible("Canvas/UI_Dress"));
    EXPECT_FALSE(visible("Canvas/Character_Closet"));
    tapItem("108_Outer01");
    tapTab(3);
    tap(m().iconList_ColorPalette.at(0));
    tapTab(8);
    tap(m().btn_ClearDress);
    openCloset();
    tap(closet("Btn_LoadDress"));
    EXPECT_EQ(c().text_Description->text().text, "Wear this?");
    confirm();
    EXPECT_TRUE(visible("Canvas/UI_Closet"));  // the closet stays open
    EXPECT_TRUE(worn("108_Outer02"));
    EXPECT_FALSE(worn("108_Outer01"));
    EXPECT_TRUE(worn("109_D_Top01"));
    EXPECT_EQ(m().imageList_Dress[row("104_Face_Cheek01")]->sprite().tint, tintFromCode("E8707E"));
    EXPECT_EQ(prefs().getInt("saveDress108_Outer02"), 1);  // saved at once
    EXPECT_EQ(prefs().getString("saveDressColor104_Face_Cheek01"), "E8707E");
}

TEST_F(ClosetTest, PagesWrapAroundAndTheShownSlotLastsTheRun) {
    enterDressUp();
    openCloset();
    tap(closet("Btn_Back"));
    EXPECT_EQ(c().text_Page->text().text, "50 / 50");
    tap(host().find("Canvas/UI_ClosetSave/Btn_SaveDress"));
    confirm();
    EXPECT_EQ(prefs().getInt("saveClosetSlot50"), 1);
    EXPECT_EQ(prefs().getInt("saveDress50109_D_Top01"), 1);
    tap(closet("Btn_Next"));
    EXPECT_EQ(c().text_Page->text().text, "1 / 50");
    EXPECT_EQ(shownPreviewLayers(), 0);
    tap(closet("Btn_Next"));
    EXPECT_EQ(ClosetManager::index_Dress, 2);
    tap(closet("Btn_Back"));
    tap(closet("Btn_Back"));
    EXPECT_TRUE(previewShows("109_D_Top01"));

    // Back home and in again: the closet opens on slot 50.
    tap(closet("Btn_CloseCloset"));
    backToMain();
    openDressUp();
    EXPECT_FALSE(visible("Canvas/UI_Closet"));  // the scene always opens on dressing
    openCloset();
    EXPECT_EQ(c().text_Page->text().text, "50 / 50");
    EXPECT_TRUE(previewShows("109_D_Top01"));

    // A new launch starts on slot 1 again; the slots themselves are kept.
    game().relaunch();
    game().run(2.5);
    openDressUp();
    openCloset();
    EXPECT_EQ(c().text_Page->text().text, "1 / 50");
    EXPECT_EQ(prefs().getInt("saveClosetSlot50"), 1);
}

TEST_F(ClosetTest, OverwriteReplacesTheSlotAndDeleteEmptiesIt) {
    enterDressUp();
    openCloset();
    EXPECT_TRUE(c().text_EmptySlot->activeInTree());  // the slot says it is empty
    tap(host().find("Canvas/UI_ClosetSave/Btn_SaveDress"));
    confirm();
    EXPECT_EQ(prefs().getInt("saveDress1109_D_Top01"), 1);
    EXPECT_FALSE(c().text_EmptySlot->activeInTree());

    tap(closet("Btn_CloseCloset"));
    tapTab(8);
    tap(m().btn_ClearDress);
    openCloset();
    tap(host().find("Canvas/UI_ClosetSave/Btn_SaveDress"));
    confirm();
    EXPECT_EQ(prefs().getInt("saveDress1109_D_Top01"), 0);
    EXPECT_FALSE(previewShows("109_D_Top01"));

    // Closing the question leaves the slot alone.
    tap(closet("Btn_DeleteDress"));
    EXPECT_EQ(c().text_Description->text().text, "Delete this?");
    tap(host().find("Canvas/Panel_ClosetMessage/Card/Btn_Close"));
    EXPECT_EQ(prefs().getInt("saveClosetSlot1"), 1);

    tap(closet("Btn_DeleteDress"));
    confirm();
    EXPECT_FALSE(prefs().hasKey("saveClosetSlot1"));
    for (const auto& image : m().strList_DressImage) {
        EXPECT_FALSE(prefs().hasKey("saveDress1" + image)) << image;
        EXPECT_FALSE(prefs().hasKey("saveDressColor1" + image)) << image;
    }
    EXPECT_EQ(shownPreviewLayers(), 0);
    EXPECT_TRUE(c().text_EmptySlot->activeInTree());
    game().audio().clear();
    tap(closet("Btn_LoadDress"));
    EXPECT_FALSE(visible("Canvas/Panel_ClosetMessage"));
    EXPECT_EQ(paperSounds(), 1);
}

}  // namespace
}  // namespace bellacove::game::testing
