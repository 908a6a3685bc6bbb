#include "game/Scripts/Global/BaseOutfit.h"

namespace bellacove::game {

namespace {
// Generated from BaseOutfit.json: kBase and kFirstRunClothes.
#include "BaseOutfitData.inc"
}  // namespace

std::span<const BaseOutfitItem> baseOutfit() {
    return kBase;
}

std::span<const BaseOutfitItem> firstRunClothes() {
    return kFirstRunClothes;
}

}  // namespace bellacove::game
