#pragma once
// A dressable character: one full-size layer per row of "CSV/Dress", named after the row's
// image, stacked by category so back hair sits behind the body and a hat above the hair.
// Every layer shares one canvas, so the pictures line up exactly.

#include <string>
#include <vector>

#include "engine/Element.h"

namespace bellacove::game {

class DataTable;

struct CharacterLayers {
    engine::Element* root = nullptr;
    std::vector<engine::Element*> layers;  ///< layers[i] belongs to row i of the table
};

/// Resource path of the character layer picture of a dress item.
std::string layerSprite(const std::string& image);
/// Stacking rank of a dress category (higher is drawn later, in front).
int layerRank(const std::string& category);

/// Builds the layers under `parent` (an interface element whose rectangle is the
/// character's canvas). Reads "CSV/Dress"; a data error there leaves no layers.
CharacterLayers buildCharacter(engine::Element& parent, const std::string& name);

}  // namespace bellacove::game
