/*
 * Draws the saved bag design and shop name on a large and a small bag. Each view enters the shared
 * views_ list when built and leaves it when destroyed. It redraws when it is enabled, and
 * RedrawShown reaches the views that stayed on screen while the design changed and so got no such
 * call.
 */
#include "game/Scripts/Main/DesignBag/ShowDesignBag.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Element.h"
#include "engine/RichText.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/DesignBag/ShopName.h"
#include "game/Scripts/Main/Main/InteriorManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

std::vector<ShowDesignBag*> ShowDesignBag::views_;

ShowDesignBag::ShowDesignBag() {
    expose("textBagName", textBagName);
    expose("image_BagBody", image_BagBody);
    expose("image_BagPattern", image_BagPattern);
    expose("image_BagHandle", image_BagHandle);
    expose("textDefaultName", textDefaultName);
    expose("image_SmallBagBody", image_SmallBagBody);
    expose("image_SmallBagPattern", image_SmallBagPattern);
    expose("image_SmallBagHandle", image_SmallBagHandle);
    expose("textSmallBagName", textSmallBagName);
    expose("textSmallDefaultName", textSmallDefaultName);
    views_.push_back(this);
}

ShowDesignBag::~ShowDesignBag() {
    // Without this, RedrawShown would call into a destroyed view.
    views_.erase(std::remove(views_.begin(), views_.end(), this), views_.end());
}

void ShowDesignBag::onEnable() {
    Redraw();
}

void ShowDesignBag::RedrawShown() {
    // A view is listed from its constructor on, so it may not be created yet; that is tested
    // first. Hidden views are left out, as onEnable redraws them when they appear.
    for (ShowDesignBag* view : views_)
        if (view->created() && view->element().activeInTree()) view->Redraw();
}

void ShowDesignBag::Redraw() {
    // Read once and used for both sizes, so the large and the small bag cannot differ; the small
    // pictures only add "Small_" to the name.
    const std::string body = saved::designBagBody.get();
    const std::string handle = saved::designBagHandle.get();
    const std::string pattern = saved::designBagPattern.get();
    setSprite(image_BagBody, "DesignBag/" + body);
    setSprite(image_BagHandle, "DesignBag/" + handle);
    setSprite(image_BagPattern, "DesignBag/" + pattern);
    // The player's name is printed as typed: her tags are letters, not markup. An empty or
    // blank name leaves that text as it is, and the view's default name shows beside it.
    const std::string name = saved::shownText(saved::shopName.get());
    for (auto [named, fallback] : {std::pair{textBagName, textDefaultName},
                                   std::pair{textSmallBagName, textSmallDefaultName}}) {
        setText(named, engine::unbreakable(engine::escapeRichText(name)));
        // A view without a default-name text still prints the player's name.
        if (fallback) {
            setText(fallback, engine::unbreakable(InteriorManager::kDefaultShopName));
            // Set both ways each time, so the default disappears again once a name is given.
            show(fallback, isBlankShopName(name));
        }
    }
    setSprite(image_SmallBagBody, "DesignBag/Small_" + body);
    setSprite(image_SmallBagHandle, "DesignBag/Small_" + handle);
    setSprite(image_SmallBagPattern, "DesignBag/Small_" + pattern);
}

}  // namespace bellacove::game
