#pragma once
// The furniture tables the furniture-shop tests play with, on top of GuestShopContent.h.
// Catalogue positions (priced rows only, in table order):
//   0 Wall02 level 1, 40   1 Chair01 level 0, 50   2 Sofa01 level 2, 1200
//   3 Plush01 level 1, 30  4 Globe01 level 1, 60 (a category the tab table lacks)
// Wall01 and Bed01 (price 0) and Lamp01 (price below 0) are never sold.

#include <string>

#include "GuestShopContent.h"

namespace bellacove::game::testing {

inline constexpr const char* kRoomFurniture =
    "image,category,level,price,pos,look\n"
    "Wall01,Wall,0,0,None,plain\n"
    "Wall02,Wall,1,40,None,dots\n"
    "Bed01,Furniture,0,0,Middle,small bed\n"
    "Chair01,Furniture,0,50,Middle,chair\n"
    "Sofa01,Furniture,2,1200,Middle,sofa\n"
    "Plush01,Deco,1,30,Top,bunny\n"
    "Lamp01,Deco,1,-5,Middle,lamp\n"
    "Globe01,Odd,1,60,Top,snow globe\n";

inline constexpr const char* kRoomFurnitureTab =
    "category,messageEn,messageKo\n"
    "Wall,Wallpaper,Byeokji\n"
    "Floor,Flooring,Badak\n"
    "Furniture,Furniture,Gagu\n"
    "Deco,Decor,Sopum\n";

inline const std::string kRoomSystemMessage = std::string(kGuestSystemMessage) +
                                              "210,Furniture Shop,Gagujeom\n"
                                              "319,Decorate your room,Bang\n"
                                              "803,Shop {0},{0}hojeom\n";

}  // namespace bellacove::game::testing
