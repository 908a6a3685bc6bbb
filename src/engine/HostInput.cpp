// Input routing: presses to the topmost pressable element, drags and the release to the element
// that took the press, typed text to the focused field.
#include <algorithm>

#include "engine/Component.h"
#include "engine/DrawOrder.h"
#include "engine/Host.h"

namespace bellacove::engine {
namespace {

size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void popLastCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

std::vector<Element*> Host::pressableElements() {
    layout();
    std::vector<Element*> out;
    for (Element* e : interfaceDrawOrder())
        if (const Button* b = e->buttonPart(); (b && b->pressable) || e->textInputPart())
            out.push_back(e);
    return out;
}

Element* Host::hitTest(Vec2 p) {
    auto order = interfaceDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Element* e = *it;
        if (!(e->buttonPart() || e->receivesPointer || e->textInputPart())) continue;
        if (e->screenRect.contains(p)) return e;
    }
    std::vector<WorldItem> world;
    for (Scene* s : {scene_.get(), persistent_.get()})
        if (s) collectWorld(s->world(), 0, world);
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.z != b.z ? a.z < b.z : a.sequence > b.sequence;
    });
    for (auto& w : world)
        if (w.element->receivesPointer && w.element->screenRect.contains(p)) return w.element;
    return nullptr;
}

void Host::pointerDown(Vec2 p) {
    input_.push_back({InputEvent::Down, p, {}});
}
void Host::pointerMove(Vec2 p) {
    input_.push_back({InputEvent::Move, p, {}});
}
void Host::pointerUp(Vec2 p) {
    input_.push_back({InputEvent::Up, p, {}});
}
void Host::textInput(std::string utf8) {
    input_.push_back({InputEvent::Text, {}, std::move(utf8)});
}
void Host::keyBackspace() {
    input_.push_back({InputEvent::Backspace, {}, {}});
}
void Host::keyReturn() {
    input_.push_back({InputEvent::Return, {}, {}});
}

void Host::setFocus(Element* e) {
    if (focused_ == e) return;
    Element* old = focused_;
    focused_ = e;
    composition_.clear();
    if (old && !old->destroyed())
        if (TextInput* in = old->textInputPart(); in && in->onEndEdit) {
            std::string text = in->text;
            guard([&] { in->onEndEdit(text); });
        }
}

void Host::routeInput(const InputEvent& ev) {
    auto callComponents = [&](Element* target, auto method, Vec2 delta) {
        if (!target || target->destroyed()) return;
        PointerEvent pe{ev.p, delta, target};
        for (size_t i = 0; i < target->components().size(); ++i) {
            Component* c = target->components()[i].get();
            if (c->created_) guard([&] { (c->*method)(pe); });
        }
    };
    switch (ev.kind) {
        case InputEvent::Down: {
            lastPointer_ = ev.p;
            Element* target = hitTest(ev.p);
            pressed_ = target;
            if (target && target->buttonPart()) selected_ = target;
            if (!target || !target->textInputPart()) setFocus(nullptr);
            callComponents(target, &Component::onPointerDown, {0, 0});
            break;
        }
        case InputEvent::Move: {
            Vec2 delta = ev.p - lastPointer_;
            lastPointer_ = ev.p;
            callComponents(pressed_, &Component::onPointerDrag, delta);
            break;
        }
        case InputEvent::Up: {
            Element* target = pressed_;
            pressed_ = nullptr;
            lastPointer_ = ev.p;
            callComponents(target, &Component::onPointerUp, {0, 0});
            if (!target || target->destroyed() || !target->activeInTree()) break;
            if (!target->screenRect.contains(ev.p)) break;
            if (target->textInputPart()) setFocus(target);
            if (Button* b = target->buttonPart(); b && b->pressable && b->onPress) {
                selected_ = target;
                auto handler = b->onPress;  // the handler may replace the button's own copy
                guard(handler);
            }
            break;
        }
        case InputEvent::Text: {
            if (!focused_ || focused_->destroyed()) break;
            TextInput& in = *focused_->textInputPart();
            for (size_t i = 0; i < ev.text.size();) {
                unsigned char c = static_cast<unsigned char>(ev.text[i]);
                size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                std::string cp = ev.text.substr(i, len);
                i += len;
                if (c < 0x20 || c == 0x7f) continue;  // control characters never enter a field
                if (in.characterLimit > 0 &&
                    utf8Length(in.text) >= static_cast<size_t>(in.characterLimit))
                    break;
                in.text += cp;
            }
            composition_.clear();
            if (in.onChanged) {
                std::string text = in.text;
                guard([&] { in.onChanged(text); });
            }
            break;
        }
        case InputEvent::Backspace: {
            if (!focused_ || focused_->destroyed()) break;
            TextInput& in = *focused_->textInputPart();
            popLastCodePoint(in.text);
            if (in.onChanged) {
                std::string text = in.text;
                guard([&] { in.onChanged(text); });
            }
            break;
        }
        case InputEvent::Return:
            setFocus(nullptr);
            break;
    }
}

}  // namespace bellacove::engine
