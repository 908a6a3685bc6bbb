#include "game/Scripts/DressUp/MoveFurniture.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Scripts/DressUp/RoomManager.h"

namespace bellacove::game {

bool MoveFurniture::boolCanMoveFurniture = false;

namespace {

// Where a piece may stand, in viewport heights from the bottom of the screen: above the
// editor's list and below the top edge.
constexpr float kLowest = 0.35f;
constexpr float kHighest = 0.96f;

}  // namespace

float MoveFurniture::depthFor(const std::string& pos) {
    if (pos == "Bottom") return 180;
    if (pos == "Top") return 140;
    return 160;
}

engine::Vec2 MoveFurniture::drawnSize() const {
    const engine::Element& self = element();
    engine::Vec2 size = self.transform().size;
    if (size.x > 0 && size.y > 0) return size;
    if (const auto* s = self.spritePart(); s && !s->path.empty())
        if (auto native = host().resources().imageSize(s->path)) return *native * 0.01f;
    return {};
}

void MoveFurniture::onPointerDown(const engine::PointerEvent&) {
    if (!boolCanMoveFurniture) return;
    if (RoomManager::instance) RoomManager::instance->Btn_RemoveFurniture(false);
    engine::Element& self = element();
    try {
        RoomManager::removeFurnitureNum = std::stoi(self.name());
    } catch (const std::exception&) {
        return;  // slots are named by their index when the room is built
    }
    // The touch area covers the whole piece, never less than a unit across.
    engine::Vec2 size = drawnSize();
    self.transform().size = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

void MoveFurniture::onPointerDrag(const engine::PointerEvent& e) {
    if (!boolCanMoveFurniture) return;
    mousePosition = {e.screen.x, e.screen.y, distance};
    engine::Vec2 world = host().screenToWorld(e.screen);
    objPosition = {world.x, world.y, mousePosition.z - distance};

    engine::Element& self = element();
    engine::Transform& t = self.transform();
    t.position = {objPosition.x, objPosition.y + 1};
    t.z = objPosition.y + depthFor(self.tag());

    // Keep the piece in the visible room: across the whole width, between the editor's list
    // and the top edge.
    engine::Vec2 screen = host().gameArea();
    engine::Vec2 view = engine::Camera::screenToViewport(host().worldToScreen(t.position), screen);
    view.x = std::clamp(view.x, 0.f, 1.f);
    view.y = std::clamp(view.y, kLowest, kHighest);
    t.position = host().positionAt(self, engine::Camera::viewportToScreen(view, screen));
}

void MoveFurniture::onPointerUp(const engine::PointerEvent&) {
    if (!boolCanMoveFurniture) return;
    RoomManager::posFurnitureX = objPosition.x;
    RoomManager::posFurnitureY = 0.4f * drawnSize().y + objPosition.y + 1.5f;
    if (RoomManager::instance) RoomManager::instance->Btn_RemoveFurniture(true);
}

}  // namespace bellacove::game
