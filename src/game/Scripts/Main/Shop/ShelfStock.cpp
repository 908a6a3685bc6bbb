#include "game/Scripts/Main/Shop/ShelfStock.h"

#include "engine/DataError.h"
#include "engine/Element.h"
#include "engine/Log.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

// The looks' shelves: two boards each side of the window, three folded piles on each, above
// the back row's heads and close enough to the window that the interface beside them (the
// player's card, the buttons down the left edge) leaves them in sight on every screen shape.
constexpr float kShelfLeft[] = {314, 648};
constexpr float kBoardTop[] = {440, 512};
constexpr float kShelfW = 138;
constexpr int kPerShelf = 3;
constexpr float kLookW = 1100;
constexpr float kLookH = 1500;

}  // namespace

ShelfStock* ShelfStock::instance = nullptr;

ShelfStock::ShelfStock() {
    expose("itemList", itemList);
}

ShelfStock::~ShelfStock() {
    releaseInstance(instance);
}

void ShelfStock::onCreate() {
    claimInstance(instance);
}

float ShelfStock::placeX(int i) {
    const int shelf = i / kPerShelf;  // 0, 1: left top and bottom; 2, 3: right
    const float left = kShelfLeft[shelf / 2];
    return left + kShelfW / kPerShelf * (static_cast<float>(i % kPerShelf) + 0.5f);
}

float ShelfStock::placeY(int i) {
    return kBoardTop[(i / kPerShelf) % 2];
}

void ShelfStock::RefreshShown() {
    if (instance) instance->Refresh();
}

void ShelfStock::Refresh() {
    for (auto* e : itemList) show(e, false);
    try {
        const int shop = saved::myShop.get();
        size_t next = 0;
        for (const DressRow& row : Catalogue::dress()) {
            if (next >= itemList.size()) break;
            if (*row.shop != shop || saved::myDress(*row.image).get() != 1) continue;
            setSprite(itemList[next], "Icon/Dress/I_" + *row.image);
            show(itemList[next], true);
            ++next;
        }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // bare shelves; the shop goes on
    }
    Place();
}

void ShelfStock::Place() {
    if (!ShopManager::instance) return;
    const engine::Element* look = nullptr;
    for (const auto* l : ShopManager::instance->shopList)
        if (l && l->activeInTree()) look = l;
    if (!look) return;
    const engine::Transform& t = look->transform();
    const float k = t.size.x / kLookW;  // world units a picture pixel
    const float side = kItemPx * k;
    for (size_t i = 0; i < itemList.size(); ++i) {
        const int place = static_cast<int>(i);
        const float x = t.position.x + (placeX(place) - kLookW / 2) * k;
        const float y = t.position.y + (kLookH / 2 - placeY(place)) * k + side / 2;
        itemList[i]->at(x, y).sized(side, side);
    }
}

}  // namespace bellacove::game
