#pragma once
// The small edits managers make to the elements the scene binds to them. A field the scene
// left unbound is skipped, so a missing element never stops a manager.

#include <string>
#include <vector>

#include "engine/Element.h"

namespace bellacove::game {

inline void show(engine::Element* e, bool on) {
    if (e) e->setActive(on);
}
inline void setText(engine::Element* e, const std::string& text) {
    if (e) e->text().text = text;
}
inline void setSprite(engine::Element* e, const std::string& path) {
    if (e) e->sprite().path = path;
}
/// A button that takes presses only while `on`, pictured to say so.
inline void setPressable(engine::Element* button, bool on, const char* activeSprite,
                         const char* inactiveSprite) {
    if (!button) return;
    button->button().pressable = on;
    button->sprite().path = on ? activeSprite : inactiveSprite;
}

/// Shows or hides every element of a list (a panel's cells, a row of icons).
inline void HideOrShowList(const std::vector<engine::Element*>& listName, bool boolean) {
    for (auto* e : listName) show(e, boolean);
}
inline void HideList(const std::vector<engine::Element*>& listName) {
    HideOrShowList(listName, false);
}

}  // namespace bellacove::game
