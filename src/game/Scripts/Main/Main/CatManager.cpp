/*
 * Hides every cat in the list, then shows one drawn at random.
 */
#include "game/Scripts/Main/Main/CatManager.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "platform/Random.h"

namespace bellacove::game {

void CatManager::ShowRandCat() {
    HideList(catList);
    // With no cats there is no index to draw.
    if (catList.empty()) return;
    catList[static_cast<size_t>(random().range(0, static_cast<int>(catList.size())))]->setActive(
        true);
}

}  // namespace bellacove::game
