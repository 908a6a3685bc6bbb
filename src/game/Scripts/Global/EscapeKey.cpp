#include "game/Scripts/Global/EscapeKey.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Scripts/Main/Main/QuitQuestion.h"

namespace bellacove::game {
namespace {

bool startsWordAfter(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    if (name.size() == prefix.size()) return true;
    char next = name[prefix.size()];
    return (next >= 'A' && next <= 'Z') || next == '_';
}

}  // namespace

bool isCloseHandler(std::string_view handlerName) {
    if (handlerName.starts_with("Btn_")) handlerName.remove_prefix(4);
    return startsWordAfter(handlerName, "Close") || handlerName == "Dismiss";
}

bool reachable(engine::Host& host, engine::Element& e) {
    return e.activeInTree() && host.hitTest(e.screenRect.center()) == &e;
}

engine::Element* reachableCloseButton(engine::Host& host) {
    auto pressable = host.pressableElements();  // lays out; bottom first
    for (auto it = pressable.rbegin(); it != pressable.rend(); ++it) {
        const engine::Button* b = (*it)->buttonPart();
        if (!b || !isCloseHandler(b->handlerName)) continue;
        // The topmost close button belongs to the topmost panel that has one; if a panel
        // without one lies over it, that one is on top and Escape has nothing to close.
        return reachable(host, **it) ? *it : nullptr;
    }
    return nullptr;
}

void onEscapeKey(engine::Host& host) {
    if (engine::Element* close = reachableCloseButton(host)) {
        host.press(*close);
        return;
    }
    // The dress-up scene's way back is its home button.
    for (engine::Element* e : host.pressableElements())
        if (e->buttonPart() && e->buttonPart()->handlerName == "Btn_GoToMain") {
            if (reachable(host, *e)) host.press(*e);
            return;
        }
    if (QuitQuestion::instance) QuitQuestion::instance->Ask();
}

}  // namespace bellacove::game
