#pragma once
// How a shopping bag is put together in a scene: three pictures over each other, and the
// shop's name printed on the plate of the bag's picture.

#include <string>

#include "engine/Element.h"

namespace bellacove::game::bag {

/// Body, pattern and handle filling `bag`, in that drawing order.
void layers(engine::Element& bag, engine::Element*& body, engine::Element*& pattern,
            engine::Element*& handle);

/// The name's text on the plate of the large bag drawn in `bag` (its pictures are 600 x 700
/// and keep their shape): the text stays inside the plate, shrinking to fit.
engine::Element& nameOnPlate(engine::Element& bag, const std::string& name = "Text_BagName");

}  // namespace bellacove::game::bag
