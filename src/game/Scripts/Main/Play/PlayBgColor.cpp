/*
 * At start the colour table is copied into the list and the saved level picks the entry that
 * becomes the tint of this element's sprite.
 */
#include "game/Scripts/Main/Play/PlayBgColor.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

void PlayBgColor::onStart() {
    static constexpr Color32 kLevelColors[] = {
        {0xEA, 0xEA, 0xEA, 255}, {0xF0, 0xF1, 0xE9, 255}, {0xE2, 0xE9, 0xEC, 255},
        {0xF1, 0xE3, 0xE2, 255}, {0xDC, 0xDC, 0xDC, 255}, {0xEA, 0xEA, 0xEA, 255},
        {0xE2, 0xEC, 0xE8, 255}, {0xDC, 0xDC, 0xDC, 255}, {0xDC, 0xDC, 0xDC, 255},
        {0xF0, 0xF1, 0xE9, 255}, {0xE2, 0xEC, 0xE8, 255}, {0xE2, 0xE9, 0xEC, 255},
        {0xEA, 0xEA, 0xEA, 255}, {0xF1, 0xE3, 0xE2, 255}, {0xEA, 0xEA, 0xEA, 255}};
    for (const auto& c : kLevelColors) strList_ColorList.push_back(c);
    // Levels count from 0, so the fifteen colours serve levels 0 to 14; a saved level of 15
    // returns below before the tint is touched.
    const int level = saved::myLevel.get();
    // A level past the table keeps the picture's own colours.
    if (level < 0 || static_cast<size_t>(level) >= strList_ColorList.size()) return;
    const Color32 c = strList_ColorList[static_cast<size_t>(level)];
    element().sprite().tint = engine::Color::fromRgba8(c.r, c.g, c.b, c.a);
}

}  // namespace bellacove::game
