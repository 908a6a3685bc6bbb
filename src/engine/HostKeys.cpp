// The back key and presses made by code: what a close button does, reached without a pointer.
#include "engine/Host.h"

namespace bellacove::engine {

void Host::keyEscape() {
    queue({InputEvent::Escape, {}, {}, {}});
}

bool Host::press(Element& e) {
    if (e.destroyed() || !e.activeInTree()) return false;
    Button* b = e.buttonPart();
    if (!b || !b->pressable || !b->onPress) return false;
    selected_ = &e;
    auto handler = b->onPress;  // the handler may replace the button's own copy
    guard(handler);
    return true;
}

void Host::routeEscape() {
    // Typing belongs to the field: Escape only ends the edit there.
    if (focused_) {
        setFocus(nullptr);
        return;
    }
    if (escapeHandler_) guard(escapeHandler_);
}

}  // namespace bellacove::engine
