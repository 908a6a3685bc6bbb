#pragma once
// The small edits managers make to the elements the scene binds to them. A field the scene
// left unbound is skipped, so a missing element never stops a manager.

#include <string>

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

}  // namespace bellacove::game
