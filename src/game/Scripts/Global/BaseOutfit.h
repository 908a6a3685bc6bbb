#pragma once
// The default outfit of a new player, as BaseOutfit.json writes it once for the game and the
// tools (the content validator, the art generator and its contact sheets). The build turns the
// file into the lists below.

#include <span>
#include <string_view>

namespace bellacove::game {

struct BaseOutfitItem {
    std::string_view image;  ///< the "image" of a "CSV/Dress" row
    std::string_view layer;  ///< the character layer the art tools draw it on ("body", "top")
};

/// Body, face and hair: what the intro puts on and the dress-up reset puts back.
std::span<const BaseOutfitItem> baseOutfit();
/// The clothes the intro adds to the base outfit; the reset leaves them off.
std::span<const BaseOutfitItem> firstRunClothes();

}  // namespace bellacove::game
