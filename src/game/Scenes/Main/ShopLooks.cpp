#include "game/Scenes/Main/ShopLooks.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataError.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/StageCamera.h"
#include "game/Scripts/Main/Shop/ShelfStock.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"
#include "game/Scripts/Main/Shop/UnlockFurniture.h"

namespace bellacove::game {
namespace {

constexpr float kLookDepth = 500;     ///< behind everything that stands in the shop
constexpr float kCounterDepth = -10;  ///< in front of the look, far behind the guests
constexpr float kPieceDepth = -20;
constexpr float kWallPieceDepth = -5;  ///< behind the counter, on the wall over it
constexpr float kShelfDepth = 450;     ///< on the look's shelves, behind the counter and pieces

// The look's picture (11 x 15 units) in the world: the wall's foot at StageCamera::kWallFoot,
// behind the back row of guests; StageCamera keeps the stage inside it on every screen shape.
constexpr engine::Vec2 kLookAt{0, 0.9f};
constexpr engine::Vec2 kLookSize{11, 15};
constexpr float kWallFootDown = 6.5f;  ///< the picture's wall foot, 650 px from its top
static_assert(kLookAt.y + kLookSize.y / 2 - kWallFootDown - StageCamera::kWallFoot < 1e-4f &&
                  StageCamera::kWallFoot - (kLookAt.y + kLookSize.y / 2 - kWallFootDown) < 1e-4f,
              "the look's wall foot is where the stage has it");

struct Slot {
    engine::Vec2 at;    ///< world position in the shop
    engine::Vec2 size;  ///< the largest the piece is drawn (its picture keeps its shape)
};

// The counter stands on the floor against the back wall, under the shop window, between the
// back-row spots 3 and 1 and above the middle row's heads.
constexpr Slot kCounter{{0, 2.41f}, {2.2f, 1.2f}};

// Pieces that hang go on the wall in front of the window, over the counter: below the
// interface's top rows, left of where the ad offer shows under the countdown. While one is
// still to be bought, its box waits on the counter under its place.
constexpr Slot kWallSlots[] = {
    {{-0.55f, 3.36f}, {1.0f, 0.7f}},
    {{0.1f, 4.3f}, {0.9f, 0.54f}},
};
// The counter's top board, 110 px down its 380 px picture, where those boxes stand.
constexpr float kCounterSurface = kCounter.at.y + kCounter.size.y * (0.5f - 110.f / 380);
// The rest stand on the floor where the eight spots leave room: against the wall either side
// of the counter, at the floor's sides between the back and front rows, and in front of the
// counter over the middle guest's head; none under the cash shop's button or the player's
// card, whatever the screen's shape, and all above the hub's buttons. They are taken so that a
// shop of few pieces has some on each side. Guests are drawn in front of all of them.
constexpr Slot kFloorSlots[] = {
    {{-2.6f, 0.33f}, {0.68f, 1.25f}}, {{1.4f, 2.4f}, {0.56f, 1.1f}},
    {{2.6f, 0.33f}, {0.68f, 1.25f}},  {{-1.4f, 2.4f}, {0.56f, 1.1f}},
    {{-0.45f, 1.25f}, {0.7f, 1.0f}},  {{0.45f, 1.25f}, {0.7f, 1.0f}},
};

// What a piece is, read from its image name ("Shop04_Sign", "Sign01"): the part after the
// shop's prefix, without the digits of its variant.
std::string pieceKind(std::string_view image) {
    if (auto cut = image.find('_'); cut != std::string_view::npos) image.remove_prefix(cut + 1);
    while (!image.empty() && std::isdigit(static_cast<unsigned char>(image.back())))
        image.remove_suffix(1);
    return std::string(image);
}

// The kinds whose picture hangs or is fixed to the wall; every other piece stands.
bool hangs(std::string_view image) {
    static const std::set<std::string, std::less<>> kHanging = {"Sign", "Chandelier", "Window",
                                                                "BagWall"};
    return kHanging.count(pieceKind(image)) != 0;
}

// A piece that appears for the first time glows warm until it is seen again.
constexpr engine::Color kNewPieceTint{1.0f, 0.9f, 0.72f, 1};

engine::Element& worldImage(engine::Element& parent, std::string name, std::string sprite,
                            engine::Vec2 at, engine::Vec2 size, float z) {
    auto& e = parent.child(std::move(name));
    e.at(at.x, at.y).sized(size.x, size.y);
    e.transform().z = z;
    e.sprite().path = std::move(sprite);
    e.sprite().preserveAspect = true;
    return e;
}

// A piece stands on its slot's foot: its picture, fitted to the slot with its shape kept,
// and its box (no larger than a gift would be) are drawn from the slot's bottom edge up, so a
// low piece such as a rug lies on the floor rather than floating at the slot's middle; a
// piece that hangs is drawn from the slot's top edge down instead, and its box stands on the
// counter.
constexpr float kBoxMost = 0.7f;

void buildPiece(engine::Element& look, const std::string& image, const Slot& slot,
                engine::Vec2 origin, float depth, std::optional<engine::Vec2> picture,
                bool hanging) {
    auto& piece = look.child(image);
    piece.at(slot.at.x - origin.x, slot.at.y - origin.y);
    piece.transform().z = depth;
    auto& unlock = piece.add<UnlockFurniture>();
    float box = std::min({slot.size.x, slot.size.y, kBoxMost});
    const float boxFoot = hanging ? kCounterSurface - slot.at.y : -slot.size.y / 2;
    unlock.imageBox =
        &worldImage(piece, "imageBox", "Shop/Box", {0, boxFoot + box / 2}, {box, box}, 0);
    engine::Vec2 drawn = slot.size;
    if (picture && picture->x > 0 && picture->y > 0) {
        float scale = std::min(slot.size.x / picture->x, slot.size.y / picture->y);
        drawn = {picture->x * scale, picture->y * scale};
    }
    auto& furniture = worldImage(piece, "image_Furniture", "Shop/Furniture/" + image,
                                 {0, (slot.size.y - drawn.y) / 2 * (hanging ? 1 : -1)}, drawn, 0);
    furniture.sprite().tint = kNewPieceTint;
    furniture.animation() = {engine::Tween::Pulse, false, 0, 1.6f, 0.8f};
    unlock.image_Furniture = &furniture;
    // In front of the piece; it plays once each time it is shown.
    auto& effect = worldImage(piece, "image_Effect", "Shop/Effect", {0, 0},
                              {slot.size.x * 1.5f, slot.size.x * 1.5f}, -1);
    effect.animation() = {engine::Tween::FadeOut, true, 0, 2.0f, 1};
    unlock.image_Effect = &effect;
}

}  // namespace

void buildShopLooks(engine::Scene& scene, engine::Element& managers) {
    try {
        ShopUpgradeManager::FinishInterruptedMove();
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the move stays recorded and is tried at the next load
    }

    auto& shopManager = managers.child("ShopManager").add<ShopManager>();
    std::vector<int> shops;
    std::map<int, std::vector<std::string>> pieces;
    try {
        const std::string language = saved::language.get();
        for (const ShopRow& row : Catalogue::shops(language)) shops.push_back(*row.id);
        for (const ManagementRow& row : Catalogue::management(language)) {
            int shop = *row.shop;
            pieces[shop].push_back(*row.image);
        }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }

    // Pieces are placed relative to the look.
    engine::Vec2 origin = kLookAt;
    auto pictureOf = [&scene](const std::string& image) {
        return scene.host().resources().imageSize("Shop/Furniture/" + image);
    };
    for (int id : shops) {
        std::string name = std::to_string(id);
        auto& look = scene.world().child(name);
        look.at(kLookAt.x, kLookAt.y).sized(kLookSize.x, kLookSize.y);
        look.transform().z = kLookDepth;
        look.sprite().path = "Shop/Shop" + name + "_Background";
        // Hidden from the start, so no piece takes its first showing before ShopManager
        // picks the look the player sees.
        look.setActive(false);
        worldImage(look, "Counter", "Shop/Shop" + name + "_Counter",
                   {kCounter.at.x - origin.x, kCounter.at.y - origin.y}, kCounter.size,
                   kCounterDepth);
        size_t onWall = 0, onFloor = 0;
        bool counterTaken = false;
        for (const std::string& image : pieces[id]) {
            // A new checkout counter takes the old one's place, in front of it.
            if (pieceKind(image) == "Counter" && !counterTaken) {
                counterTaken = true;
                buildPiece(look, image, kCounter, origin, kPieceDepth, pictureOf(image), false);
                continue;
            }
            if (hangs(image) && onWall < std::size(kWallSlots)) {
                buildPiece(look, image, kWallSlots[onWall++], origin, kWallPieceDepth,
                           pictureOf(image), true);
                continue;
            }
            // More pieces than gaps: the extra ones share the floor strips, still behind
            // every guest.
            Slot slot = kFloorSlots[onFloor % std::size(kFloorSlots)];
            if (onFloor >= std::size(kFloorSlots)) slot.at.y += 0.5f;
            ++onFloor;
            buildPiece(look, image, slot, origin, kPieceDepth, pictureOf(image), false);
        }
        shopManager.shopList.push_back(&look);
    }

    // The stock the player has bought, on the shown look's shelves.
    auto& shelves = scene.world().child("ShelfStock");
    auto& stock = managers.child("ShelfStock").add<ShelfStock>();
    for (int i = 0; i < ShelfStock::kPlaces; ++i) {
        auto& item = shelves.child("Item" + std::to_string(i));
        item.transform().z = kShelfDepth;
        item.sprite().preserveAspect = true;
        item.setActive(false);
        stock.itemList.push_back(&item);
    }
}

}  // namespace bellacove::game
