#pragma once
// The management steps the management tests play with, on top of GuestShopContent.h: three
// steps of the first shop (one of them dear enough to need a thousands separator), one of
// the second, and a third shop with more steps than the list's minimum number of rows.

#include <string>

#include "GuestShopContent.h"

namespace bellacove::game::testing {

inline constexpr const char* kManagementTable =
    "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
    "11,1,100,A new mirror,Geoul,Mirror01,PriceUpgradeD_Top\n"
    "12,4,400,A sofa,Sopa,Sofa01,PriceUpgradeD_Hat\n"
    "11,2,250,A bigger rack,Geori,Rack01,PriceUpgradeD_Bottom\n"
    "11,3,1200,A chandelier,Shandeullie,Chandelier01,PriceUpgradeD_Shoes\n"
    "13,5,10,Step five,O,Piece05,Code05\n"
    "13,6,10,Step six,Yuk,Piece06,Code06\n"
    "13,7,10,Step seven,Chil,Piece07,Code07\n"
    "13,8,10,Step eight,Pal,Piece08,Code08\n"
    "13,9,10,Step nine,Gu,Piece09,Code09\n"
    "13,10,10,Step ten,Sip,Piece10,Code10\n"
    "13,11,10,Step eleven,Sibil,Piece11,Code11\n"
    "13,12,10,Step twelve,Sibi,Piece12,Code12\n";

inline const std::string kManagementSystemMessage =
    std::string(kGuestSystemMessage) + "202,Shop care,Gwalli\n";

}  // namespace bellacove::game::testing
