#pragma once
// The cash shop tests' tables on top of GuestShopContent.h: five shops (the cash shop opens
// at the fourth), cash items of several shops and opening levels, a tab that the dress shop
// does not sell, and a management step of the fourth shop for the badge.

#include <string>

#include "GuestShopContent.h"
#include "MiniContent.h"

namespace bellacove::game::testing {

inline constexpr const char* kCashShops =
    "id,shopNameEn,shopNameKo,maxTime,playerRate,adsRate,guestCash\n"
    "11,First,Cheot,40,3,4,5\n"
    "12,Second,Dul,60,4,5,8\n"
    "13,Third,Set,90,6,7,12\n"
    "14,Fourth,Net,90,6,7,12\n"
    "15,Fifth,Daseot,90,6,7,12\n";

// Cash rows in table order: a top of the second shop opened at level 3, an accessory of no
// shop at 3, a hat of the fourth shop opened only at 4, shoes not marked for the cash shop,
// and a bottom that is both fourth-shop stock (200 coins) and cash item (marked 2) at 3.
inline constexpr const char* kCashRows =
    "201_D_Top11,D_Top,0,12,0,Cute,1,3,1200\n"
    "202_D_Acc01,D_Acc,0,0,0,Cute,1,3,80\n"
    "203_D_Hat11,D_Hat,0,14,300,Cute,1,4,500\n"
    "204_D_Shoes11,D_Shoes,0,14,70,Cute,0,3,999\n"
    "205_D_Bottom11,D_Bottom,0,14,200,Casual,2,3,350\n";

inline const std::string kCashDress = std::string(kMiniDress) + kCashRows;

inline const std::string kCashDressTab =
    std::string(kGuestDressTab) + "D_Acc,Accessories,Jangsin,0,FALSE,FALSE\n";

inline const std::string kCashSystemMessage =
    std::string(kGuestSystemMessage) + "202,Shop care,Gwalli\n209,Cash shop,Hyeongeum\n";

inline constexpr const char* kCashManagement =
    "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
    "11,1,100,A new mirror,Geoul,Mirror01,PriceUpgradeD_Top\n"
    "14,5,1000,A lamp,Deung,Lamp01,PriceUpgradeD_Hat\n";

/// The dress table with `count` extra cash items, all open from level 3.
inline std::string manyCashItems(int count) {
    std::string table = kMiniDress;
    for (int i = 0; i < count; ++i)
        table += "3" + std::to_string(100 + i) + "_D_Top,D_Top,0,0,0,Cute,1,3,10\n";
    return table;
}

}  // namespace bellacove::game::testing
