#pragma once
// The small tables the guest, hub and dress-shop tests add to MiniContent.h: two guests of
// the first shop and one of the second, a palette, their requests, two management steps,
// the dress tabs and the texts of the goals and the shop.

#include <string>

#include "GameFixture.h"
#include "engine/Element.h"
#include "engine/Host.h"

namespace bellacove::game::testing {

// Palette entries carry a letter each, so the reader keeps them as text.
inline constexpr const char* kGuestPalette =
    "hexCode\nF0C8A0\n3A7BD5\nE88FA0\n8B4513\nFFE0BD\n2E8B5A\n";

inline constexpr const char* kGuestDress =
    "shop,id,body,face_Eye,face_Eyebrow,face_Cheek,face_Lips,hair_Front,hair_Back,top,bottom,"
    "shoes,bodyColor,eyeColor,cheekColor,hairColor\n"
    "11,1,101_Body01,102_Face_Eye01,103_Face_Eyebrow01,104_Face_Cheek01,105_Face_Lips01,"
    "106_Hair_Front07,107_Hair_Back09,109_D_Top01,110_D_Bottom01,112_D_Shoes01,0,1,2,3\n"
    "11,2,101_Body01,102_Face_Eye02,103_Face_Eyebrow01,104_Face_Cheek02,105_Face_Lips01,"
    "106_Hair_Front07,107_Hair_Back09,109_D_Top02,110_D_Bottom01,112_D_Shoes01,4,5,2,3\n"
    "12,3,101_Body01,102_Face_Eye08,103_Face_Eyebrow01,104_Face_Cheek01,105_Face_Lips01,"
    "106_Hair_Front07,107_Hair_Back09,109_D_Top01,110_D_Bottom01,112_D_Shoes01,1,0,2,5\n";

inline constexpr const char* kGuestPlay =
    "shop,id,freePlay,parts01,parts02,parts03,parts04,parts01_Image,parts02_Image,"
    "parts03_Image,parts04_Image\n"
    "11,1,0,D_Top,D_Bottom,none,none,109_D_Top02,110_D_Bottom01,none,none\n"
    "11,2,1,D_Top,D_Shoes,none,none,none,none,none,none\n"
    "12,3,0,D_Hat,none,none,none,113_D_Hat01,none,none,none\n";

inline constexpr const char* kGuestManagement =
    "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
    "11,1,100,A new mirror,Geoul,Mirror01,PriceUpgradeD_Top\n"
    "11,2,200,A bigger rack,Geori,Rack01,PriceUpgradeD_Bottom\n"
    "12,3,400,A sofa,Sopa,Sofa01,PriceUpgradeD_Hat\n";

inline constexpr const char* kGuestDressTab =
    "tab,tabNameEn,tabNameKo,shopping,on,palette\n"
    "Body,Skin,Pibu,0,TRUE,TRUE\n"
    "Face_Eye,Eyes,Nun,0,TRUE,TRUE\n"
    "Face_Eyebrow,Brows,Nunsseop,0,TRUE,FALSE\n"
    "Face_Cheek,Cheeks,Bol,0,FALSE,TRUE\n"
    "Face_Lips,Lips,Ipsul,0,TRUE,FALSE\n"
    "Hair_Front,Fringe,Apmeori,0,TRUE,TRUE\n"
    "Hair_Back,Hair,Dwitmeori,0,FALSE,TRUE\n"
    "D_Top,Tops,Sangui,1,FALSE,FALSE\n"
    "D_Bottom,Bottoms,Hai,1,FALSE,FALSE\n"
    "D_Socks,Socks,Yangmal,1,FALSE,FALSE\n"
    "D_Shoes,Shoes,Sinbal,1,FALSE,FALSE\n"
    "D_Hat,Hats,Moja,1,FALSE,FALSE\n";

inline constexpr const char* kGuestMessage =
    "type,messageEn,messageKo\nSuccess,Lovely!,Joa\nFail,Hmm...,Eum\n";

inline constexpr const char* kGuestSystemMessage =
    "id,messageEn,messageKo\n"
    "101,Buy,Sagi\n"
    "102,Buy all,Modu\n"
    "201,Dress shop,Otgage\n"
    "205,Goals,Mokpyo\n"
    "302,Earn the stock's price in coins,Koin\n"
    "303,Earn the steps' price in cash,Hyeongeum\n"
    "304,Buy stock and improve the shop,Gage\n"
    "305,Guests are coming!,Sonnim\n"
    "306,Fixing up the shop...,Suri\n"
    "307,The shop is complete!,Wanseong\n"
    "401,Buy the missing item.,Sa\n"
    "402,Any item will do.,Amu\n"
    "403,Dress yourself up!,Osip\n"
    "404,Design your bag!,Gabang\n"
    "801,All stocked!,Modu\n"
    "802,All done!,Kkeut\n";

/// A game test on the mini tables plus the guest and shop tables above.
class GuestShopTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        writeContent("CSV/ColorPalette.csv", kGuestPalette);
        writeContent("CSV/GuestDress.csv", kGuestDress);
        writeContent("CSV/Play.csv", kGuestPlay);
        writeContent("CSV/Management.csv", kGuestManagement);
        writeContent("CSV/DressTab.csv", kGuestDressTab);
        writeContent("CSV/GuestMessage.csv", kGuestMessage);
        writeContent("CSV/SystemMessage.csv", kGuestSystemMessage);
    }

    /// Presses and releases over the element's centre, then lets one frame route it.
    void tap(engine::Element* e) {
        ASSERT_NE(e, nullptr);
        game().frames(1);  // lay out what the last step showed
        // A scene that just came in is still under its fading curtain, which takes presses.
        for (int f = 0; f < 120 && visible("Canvas/Panel_Loading_In"); ++f) game().frames(1);
        auto p = e->screenRect.center();
        host().pointerDown(p);
        host().pointerUp(p);
        game().frames(1);
    }

    /// Loads the main scene again, as coming back from another scene does.
    void reloadMain() {
        host().loadScene("Main");
        game().frames(1);
    }
};

}  // namespace bellacove::game::testing
