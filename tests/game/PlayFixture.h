#pragma once
// Small tables for the order (play) scenarios, and a fixture that brings a guest to the
// request panel and taps through the play screen as a player would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Host.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Play/PlayManager.h"

namespace bellacove::game::testing {

// Prices are picked for the money examples: 100 + 120 + 35 = 255; 250 and 99 under the price
// raise. The guest below wears 109_D_Top01, 110_D_Bottom01 and 112_D_Shoes01, so those are
// never offered. Nothing of D_Hat is owned at the start.
inline constexpr const char* kPlayDress =
    "image,category,default,shop,price,subCategory,cashShop,cashOpenLevel,cashPrice\n"
    "101_Body01,Body,1,0,0,Base,0,0,0\n"
    "102_Face_Eye01,Face_Eye,1,0,0,Base,0,0,0\n"
    "102_Face_Eye08,Face_Eye,0,0,0,Base,0,0,0\n"
    "103_Face_Eyebrow01,Face_Eyebrow,1,0,0,Base,0,0,0\n"
    "104_Face_Cheek01,Face_Cheek,1,0,0,Base,0,0,0\n"
    "105_Face_Lips01,Face_Lips,1,0,0,Base,0,0,0\n"
    "106_Hair_Front07,Hair_Front,1,0,0,Base,0,0,0\n"
    "107_Hair_Back09,Hair_Back,1,0,0,Base,0,0,0\n"
    "109_D_Top01,D_Top,1,11,100,Casual,0,0,0\n"
    "109_D_Top02,D_Top,1,11,150,Cute,0,0,0\n"
    "109_D_Top03,D_Top,1,11,100,Casual,0,0,0\n"
    "109_D_Top04,D_Top,1,11,250,Cute,0,0,0\n"
    "109_D_Top05,D_Top,0,11,3125,Gala,0,0,0\n"
    "110_D_Bottom01,D_Bottom,1,11,120,Casual,0,0,0\n"
    "110_D_Bottom02,D_Bottom,1,11,120,Cute,0,0,0\n"
    "110_D_Bottom03,D_Bottom,1,11,99,Casual,0,0,0\n"
    "112_D_Shoes01,D_Shoes,1,11,35,Casual,0,0,0\n"
    "112_D_Shoes02,D_Shoes,1,11,35,Cute,0,0,0\n"
    "113_D_Hat01,D_Hat,0,11,90,Cute,0,0,0\n";

inline constexpr const char* kPlayDressTab =
    "tab,tabNameEn,tabNameKo,shopping,on,palette\n"
    "Body,Body,Mom,0,TRUE,TRUE\n"
    "Face_Eye,Eyes,Nun,0,TRUE,TRUE\n"
    "D_Top,Tops,Sang-ui,1,FALSE,FALSE\n"
    "D_Bottom,Bottoms,Ha-ui,1,FALSE,FALSE\n"
    "D_Shoes,Shoes,Sinbal,1,FALSE,FALSE\n"
    "D_Hat,Hats,Moja,1,FALSE,FALSE\n";

// 1: two parts in columns 1 and 3; 2: three parts; 3: free play; 4: a hat the shop lacks;
// 5: a later shop's row (not loaded); 6: an earlier shop's row (loaded); 7: an expensive top.
inline constexpr const char* kPlayPlay =
    "shop,id,freePlay,parts01,parts02,parts03,parts04,parts01_Image,parts02_Image,"
    "parts03_Image,parts04_Image\n"
    "11,1,0,D_Top,none,D_Bottom,none,109_D_Top02,none,110_D_Bottom02,none\n"
    "11,2,0,D_Top,D_Bottom,D_Shoes,none,109_D_Top03,110_D_Bottom03,112_D_Shoes02,none\n"
    "11,3,1,D_Top,none,D_Shoes,none,none,none,none,none\n"
    "11,4,0,D_Hat,none,none,none,113_D_Hat01,none,none,none\n"
    "12,5,0,D_Shoes,none,none,none,112_D_Shoes02,none,none,none\n"
    "10,6,0,D_Bottom,none,none,none,110_D_Bottom03,none,none,none\n"
    "11,7,0,D_Top,none,none,none,109_D_Top05,none,none,none\n";

inline constexpr const char* kPlayGuestMessage =
    "type,messageEn,messageKo\n"
    "Success,I love it!,Joa\n"
    "Fail,Not quite me.,Aniya\n"
    "Other,never said,Anmal\n";

inline constexpr const char* kPlayGuestDress =
    "shop,id,body,face_Eye,face_Eyebrow,face_Cheek,face_Lips,hair_Front,hair_Back,top,bottom,"
    "shoes,bodyColor,eyeColor,cheekColor,hairColor\n"
    "11,2,101_Body01,102_Face_Eye01,103_Face_Eyebrow01,104_Face_Cheek01,105_Face_Lips01,"
    "106_Hair_Front07,107_Hair_Back09,109_D_Top01,110_D_Bottom01,112_D_Shoes01,0,1,2,3\n";

inline constexpr const char* kPlayColorPalette =
    "hexCode\nF0C8A0\n6A4FA0\nFFB0B0\n8B5A2B\nAABBCC\nDDEEFF\nFACADE\nBEEFED\nC67958\n"
    "ABCDEF\nFEDCBA\nCAFEBA\nBADCAB\nDECADE\nEFEFEF\nACACAC\nFFA5A5\n";

inline constexpr const char* kPlayManagement =
    "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
    "11,1,500,A brighter counter,Bright,Counter01,PriceUpgradeD_Top\n";

inline constexpr const char* kPlaySystemMessage =
    "id,messageEn,messageKo\n"
    "101,Buy,Sagi\n"
    "102,Buy all,Modu\n"
    "201,Dress shop,Ot\n"
    "203,Guest's request,Yocheong\n"
    "304,Buy stock,Jaego\n"
    "305,Guests are coming!,Sonnim\n"
    "309,Clothes,Ot\n"
    "310,Tip,Tip\n"
    "311,Total,Hapgye\n"
    "401,Buy the missing item.,Sa\n"
    "402,Any item will do.,Amu\n";

/// The guest of the tables above, as her figure hands her over.
inline const std::vector<std::string> kGuestLook = {
    "101_Body01",      "102_Face_Eye01",   "103_Face_Eyebrow01", "104_Face_Cheek01",
    "105_Face_Lips01", "106_Hair_Front07", "107_Hair_Back09",    "109_D_Top01",
    "110_D_Bottom01",  "112_D_Shoes01"};

class PlayTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        writeContent("CSV/Dress.csv", kPlayDress);
        writeContent("CSV/DressTab.csv", kPlayDressTab);
        writeContent("CSV/Play.csv", kPlayPlay);
        writeContent("CSV/GuestMessage.csv", kPlayGuestMessage);
        writeContent("CSV/GuestDress.csv", kPlayGuestDress);
        writeContent("CSV/ColorPalette.csv", kPlayColorPalette);
        writeContent("CSV/Management.csv", kPlayManagement);
        writeContent("CSV/SystemMessage.csv", kPlaySystemMessage);
    }

    /// Into the main scene, with the goals panel of the first start put away.
    void enterShop() {
        playIntoMain();
        if (MainManager::instance) MainManager::instance->Btn_CloseGoals();
        game().frames(1);
    }

    PlayManager& play() { return *PlayManager::instance; }

    /// The guest at `spot` with request `id` is tapped: her figure hands her over.
    void handOver(int spot, int id) {
        PlayManager::guestIndex = spot;
        PlayManager::playId = id;
        PlayManager::strList_GuestDress = kGuestLook;
        PlayManager::guestBodyColor = "F0C8A0";
        PlayManager::guestEyeColor = "6A4FA0";
        PlayManager::guestCheekColor = "FFB0B0";
        PlayManager::guestHairColor = "8B5A2B";
        play().Btn_ShowPlayInfo();
        game().frames(1);
    }

    /// A player's tap: the element must be the one a press at its centre reaches.
    void tap(engine::Element* e) {
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->activeInTree()) << e->path();
        engine::Vec2 p = e->screenRect.center();
        engine::Element* hit = host().hitTest(p);
        ASSERT_EQ(hit, e) << e->path() << " is covered by " << (hit ? hit->path() : "nothing");
        host().pointerDown(p);
        host().pointerUp(p);
        game().frames(1);
    }

    engine::Element* cell(const std::string& image) {
        for (auto* c : play().iconList_Dress)
            if (c->name() == image) return c;
        ADD_FAILURE() << "no inventory cell " << image;
        return nullptr;
    }
    engine::Element* layer(const std::string& image) {
        for (auto* l : play().imageList_Dress)
            if (l->name() == image) return l;
        ADD_FAILURE() << "no layer " << image;
        return nullptr;
    }

    /// The images of the inventory cells shown now, in table order.
    std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (auto* c : play().iconList_Dress)
            if (c->activeInTree()) names.push_back(c->name());
        return names;
    }

    /// Scrolls the inventory to an item of the current part, chooses it and confirms it.
    void choose(const std::string& image) {
        engine::Element* c = cell(image);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(host().reveal(*c)) << image;
        tap(c);
        tap(play().btn_Next);
    }

    /// From the reply to the checkout's end button, on the timed sequences.
    void packAndCheckOut() {
        game().run(1.5);
        tap(play().btn_Confirm_DoPacking);
        game().run(4);
        tap(play().btn_PackingEnd);
        game().run(3);
    }

    int hearts() {
        int n = 0;
        for (auto* h : play().iconList_Heart)
            if (h->activeInTree() && h->sprite().path == "UI/UI_Image_Heart_Active") ++n;
        return n;
    }
};

}  // namespace bellacove::game::testing
