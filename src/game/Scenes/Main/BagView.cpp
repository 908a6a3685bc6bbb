#include "game/Scenes/Main/BagView.h"

#include <algorithm>

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"

namespace bellacove::game::bag {
namespace {

// The bag pictures' frame and, inside it, the plate's inner rectangle.
constexpr float kPictureW = 600;
constexpr float kPictureH = 700;
constexpr float kPlateW = 200;
constexpr float kPlateH = 90;
constexpr float kPlateCentreY = 455;
// The name is print on a bag, not a line to read in the interface: it may go below the
// readable size before it leaves the plate.
constexpr float kPrintMinSize = 16;

}  // namespace

void layers(engine::Element& bag, engine::Element*& body, engine::Element*& pattern,
            engine::Element*& handle) {
    body = &ui::fill(bag, "Body");
    pattern = &ui::fill(bag, "Pattern");
    handle = &ui::fill(bag, "Handle");
    for (auto* e : {body, pattern, handle}) e->sprite().preserveAspect = true;
}

engine::Element& nameOnPlate(engine::Element& bag, const std::string& name) {
    const engine::Vec2 size = bag.transform().size;
    const float k = std::min(size.x / kPictureW, size.y / kPictureH);
    auto& text = ui::label(bag, name, "", 64 * k, hub::kInk, ui::kCenter, 0,
                           (kPlateCentreY - kPictureH / 2) * k, kPlateW * k, kPlateH * k);
    text.text().bold = true;
    text.text().minFontSize = kPrintMinSize;
    return text;
}

}  // namespace bellacove::game::bag
