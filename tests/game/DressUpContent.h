#pragma once
// Small tables for the dress-up scenarios: a few items per category, some not owned
// (default 0), the tabs with the shipped "on" and "palette" flags, and a palette whose
// entries 8 and 16 are easy to tell apart.

namespace bellacove::game::testing {

inline constexpr const char* kDressUpDress =
    "image,category,default,shop,price,subCategory,cashShop,cashOpenLevel,cashPrice\n"
    "101_Body01,Body,1,0,0,Base,0,0,0\n"
    "102_Face_Eye01,Face_Eye,1,0,0,Base,0,0,0\n"
    "102_Face_Eye02,Face_Eye,0,0,0,Base,0,0,0\n"
    "103_Face_Eyebrow01,Face_Eyebrow,1,0,0,Base,0,0,0\n"
    "104_Face_Cheek01,Face_Cheek,1,0,0,Base,0,0,0\n"
    "104_Face_Cheek02,Face_Cheek,1,0,0,Base,0,0,0\n"
    "105_Face_Lips01,Face_Lips,1,0,0,Base,0,0,0\n"
    "106_Hair_Front07,Hair_Front,1,0,0,Base,0,0,0\n"
    "107_Hair_Back09,Hair_Back,1,0,0,Base,0,0,0\n"
    "108_Outer01,Outer,1,11,100,Casual,0,0,0\n"
    "108_Outer02,Outer,1,11,100,Cute,0,0,0\n"
    "108_Outer03,Outer,0,11,100,Cute,0,0,0\n"
    "109_D_Top01,D_Top,1,11,100,Casual,0,0,0\n"
    "109_D_Top02,D_Top,0,11,150,Cute,0,0,0\n"
    "110_D_Bottom01,D_Bottom,1,11,120,Casual,0,0,0\n"
    "111_D_Socks01,D_Socks,1,11,50,Casual,0,0,0\n"
    "112_D_Shoes01,D_Shoes,1,11,80,Casual,0,0,0\n"
    "113_D_Hat01,D_Hat,1,11,90,Cute,0,0,0\n";

// Rows 0..7 as shipped; "Outer" is row 7, the tab the scene opens on.
inline constexpr const char* kDressUpTab =
    "tab,tabNameEn,tabNameKo,shopping,on,palette\n"
    "Body,Body,Mom,0,TRUE,TRUE\n"
    "Face_Eye,Eyes,Nun,0,TRUE,TRUE\n"
    "Face_Eyebrow,Eyebrows,Nunsseop,0,TRUE,TRUE\n"
    "Face_Cheek,Cheeks,Bol,0,TRUE,TRUE\n"
    "Face_Lips,Lips,Ipsul,0,TRUE,FALSE\n"
    "Hair_Front,Bangs,Ap,0,FALSE,TRUE\n"
    "Hair_Back,Hair,Dwit,0,FALSE,TRUE\n"
    "Outer,Outerwear,Outer,1,FALSE,FALSE\n"
    "D_Top,Tops,Sang,1,FALSE,FALSE\n"
    "D_Bottom,Bottoms,Ha,1,FALSE,FALSE\n"
    "D_Socks,Socks,Yang,1,FALSE,FALSE\n"
    "D_Shoes,Shoes,Sin,1,FALSE,FALSE\n"
    "D_Hat,Hats,Moja,1,FALSE,FALSE\n";

// Entry 8 is the reset's eye colour, entry 16 its blush.
inline constexpr const char* kDressUpPalette =
    "hexCode\n"
    "ffffff\nfff1e8\nffe1cf\nf9d2b8\nf0bf9c\ne3a47c\nc98a62\na86d4b\n"
    "8a5a44\n"  // 8
    "5c3a2e\n3b2620\nb5835f\n9a634a\n6b4a3a\nffd6e0\nffb3c6\n"
    "ff9fb2\n"  // 16
    "e8707e\na0d8ef\n";

// The mini messages and the closet's and room's own.
inline constexpr const char* kDressUpMessages =
    "id,messageEn,messageKo\n"
    "305,Guests are coming!,Sonnim\n"
    "306,Fixing up the shop...,Suri\n"
    "313,Save here?,Jeojang\n"
    "314,Wear this?,Ipgi\n"
    "315,Delete this?,Sakje\n"
    "317,Clear the room?,Chiugi\n"
    "318,The room is full!,Kkwak\n"
    "330,Nothing here yet.,Eopseum\n"
    "331,Nothing to wear here yet.,Eopseum\n"
    "332,Buy more in the shops.,Deo\n"
    "333,Buy more furniture.,Gagu\n"
    "403,Dress yourself up!,Osip\n";

// Level 0 rows are the starting room; Sofa01 is bought in the shop. Every piece but the wall
// and floor has a picture of known size (world units: pixels / 100).
inline constexpr const char* kDressUpFurniture =
    "image,category,level,price,pos,look\n"
    "Wall01,Wall,0,0,None,plain\n"
    "Wall02,Wall,0,40,None,dots\n"
    "Floor01,Floor,0,0,None,oak\n"
    "Floor02,Floor,0,0,None,checks\n"
    "Rug01,Rug,0,0,Bottom,rug\n"
    "Bed01,Furniture,0,0,Middle,bed\n"
    "Chair01,Furniture,0,0,Middle,chair\n"
    "Sofa01,Furniture,2,120,Middle,sofa\n"
    "Vase01,Deco,0,0,Top,vase\n";

inline constexpr const char* kDressUpFurnitureTab =
    "category,messageEn,messageKo\n"
    "Wall,Wallpaper,Byeokji\n"
    "Floor,Flooring,Badak\n"
    "Rug,Rugs,Reogeu\n"
    "Furniture,Furniture,Gagu\n"
    "Deco,Decor,Sopum\n"
    "Plant,Plants,Sikmul\n";

struct PictureSize {
    const char* path;
    int w, h;
};
inline constexpr PictureSize kDressUpRoomPictures[] = {
    {"Room/Rug01", 500, 200},  {"Room/Bed01", 440, 330}, {"Room/Chair01", 200, 300},
    {"Room/Sofa01", 400, 260}, {"Room/Vase01", 60, 80},  {"UI/Btn_Remove", 90, 90}};

}  // namespace bellacove::game::testing
