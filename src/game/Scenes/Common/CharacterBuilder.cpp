/*
 * Turns the dress table into a stack of picture layers, switched off at first, and hands them back
 * by table row. buildCharacter copies the image and category names, sorts the row numbers with
 * layerRank, then creates the layers from back to front.
 */
#include "game/Scenes/Common/CharacterBuilder.h"

#include <algorithm>
#include <numeric>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scripts/Global/Catalogue.h"

namespace bellacove::game {

std::string layerSprite(const std::string& image) {
    return "Character/Layer/" + image;
}

int layerRank(const std::string& category) {
    static const std::pair<const char*, int> kRanks[] = {
        {"Hair_Back", 0}, {"Outer_Back", 1},    {"Body", 2},        {"D_Socks", 3},
        {"D_Shoes", 4},   {"D_Bottom", 5},      {"D_Top", 6},       {"D_Dress", 7},
        {"Outer", 8},     {"D_Bag", 9},         {"Face_Cheek", 10}, {"Face_Lips", 11},
        {"Face_Eye", 12}, {"Face_Eyebrow", 13}, {"D_Acc", 14},      {"Hair_Front", 15},
        {"D_Hat", 16}};
    for (auto& [name, rank] : kRanks)
        if (category == name) return rank;
    // A category missing from the list shares the rank of Outer: over a dress, under a bag.
    return 8;
}

CharacterLayers buildCharacter(engine::Element& parent, const std::string& name) {
    CharacterLayers result;
    auto& root = parent.child(name);
    root.stretched();
    result.root = &root;
    // Copied before any layer is made, so an error halfway through the table leaves a root with an
    // empty layer list, not half a character.
    std::vector<std::string> images, categories;
    try {
        for (const DressRow& row : Catalogue::dress()) {
            images.push_back(*row.image);
            categories.push_back(*row.category);
        }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
        return result;
    }
    // Sorting row numbers keeps the link to the table. With Body in row 0 and Hair_Back in row 1
    // the order is {1, 0}: the hair is created first, yet is found at layers[1].
    std::vector<size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return layerRank(categories[a]) < layerRank(categories[b]);
    });
    result.layers.assign(images.size(), nullptr);
    for (size_t row : order) {
        auto& layer = root.child(images[row]);
        layer.stretched();
        layer.sprite().path = layerSprite(images[row]);
        layer.sprite().preserveAspect = true;
        layer.setActive(false);
        result.layers[row] = &layer;
    }
    return result;
}

}  // namespace bellacove::game
