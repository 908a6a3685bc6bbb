/*
 * Holds whole CSV tables as string constants, each with a header line and then one newline-ended
 * row per record. The tables lean on each other: shop ids and language codes used in one appear in
 * another, so change them together.
 */
#pragma once
// A small, hand-checked set of tables for scenario tests, so a test shows exactly which
// rows a result comes from.

namespace bellacove::game::testing {

// The codes En and Ko are also the endings of the text columns in the shop and message tables.
inline constexpr const char* kMiniLanguage =
    "code,language,description\nEn,English,English\nKo,Korean,Korean\n";

// Within a row the four numbers all differ, so a swapped column shows up in a result.
inline constexpr const char* kMiniShop =
    "id,shopNameEn,shopNameKo,maxTime,playerRate,adsRate,guestCash\n"
    "11,First,Cheot,40,3,4,5\n"
    "12,Second,Dul,60,4,5,8\n";

// Rows aren't sorted by image: 109_D_Top02 comes last, after the hat.
inline constexpr const char* kMiniDress =
    "image,category,default,shop,price,subCategory,cashShop,cashOpenLevel,cashPrice\n"
    "101_Body01,Body,1,0,0,Base,0,0,0\n"
    "102_Face_Eye01,Face_Eye,1,0,0,Base,0,0,0\n"
    "102_Face_Eye02,Face_Eye,2,0,0,Base,0,0,0\n"
    "102_Face_Eye08,Face_Eye,0,0,0,Base,0,0,0\n"
    "103_Face_Eyebrow01,Face_Eyebrow,1,0,0,Base,0,0,0\n"
    "104_Face_Cheek01,Face_Cheek,1,0,0,Base,0,0,0\n"
    "104_Face_Cheek02,Face_Cheek,0,0,0,Base,0,0,0\n"
    "105_Face_Lips01,Face_Lips,1,0,0,Base,0,0,0\n"
    "106_Hair_Front07,Hair_Front,1,0,0,Base,0,0,0\n"
    "107_Hair_Back09,Hair_Back,1,0,0,Base,0,0,0\n"
    "109_D_Top01,D_Top,1,11,100,Casual,0,0,0\n"
    "110_D_Bottom01,D_Bottom,1,11,120,Casual,0,0,0\n"
    "111_D_Socks01,D_Socks,1,11,50,Casual,0,0,0\n"
    "112_D_Shoes01,D_Shoes,1,11,80,Casual,0,0,0\n"
    "113_D_Hat01,D_Hat,1,11,90,Cute,0,0,0\n"
    "109_D_Top02,D_Top,0,11,150,Cute,0,0,0\n";

// Id 700 occurs twice with different texts, so a lookup reveals which row it kept; swapping the
// two would make the second text untrue.
inline constexpr const char* kMiniSystemMessage =
    "id,messageEn,messageKo\n"
    "305,Guests are coming!,Sonnim\n"
    "306,Fixing up the shop...,Suri\n"
    "401,Buy the missing item.,Sa\n"
    "402,Any item will do.,Amu\n"
    "403,Dress yourself up!,Osip\n"
    "404,Design your bag!,Gabang\n"
    "501,This is the last shop.,Majimak\n"
    "700,one<br>two,hana<br>dul\n"
    "700,later row wins,dul\n";

}  // namespace bellacove::game::testing
