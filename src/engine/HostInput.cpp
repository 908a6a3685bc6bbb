// Input routing: presses to the topmost pressable element, drags and the release to the element
// that took the press, typed text to the focused field.
#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/DrawOrder.h"
#include "engine/Host.h"
#include "engine/ScrollList.h"

namespace bellacove::engine {
namespace {

// Counts the bytes that do not match 10xxxxxx, the form of a UTF-8 continuation byte, so a
// character counts once whatever its length: "é" (C3 A9) gives 1.
size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Pops continuation bytes until a lead byte or a plain ASCII byte has gone too. From 61 E2 82 AC
// ("a€") it removes AC, 82 and E2 and leaves "a". An empty string stays as it is.
void popLastCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace

// Lays out first because the visible part of an element depends on current rectangles and clips.
// The result keeps the drawing order, and an element whose visible part has no width or height is
// left out.
std::vector<Element*> Host::pressableElements() {
    layout();
    std::vector<Element*> out;
    for (Element* e : interfaceDrawOrder()) {
        const Button* b = e->buttonPart();
        if (!((b && b->pressable) || e->textInputPart())) continue;
        RectF seen = visibleRect(*e);
        if (seen.w > 0 && seen.h > 0) out.push_back(e);
    }
    return out;
}

// Works on the rectangles of the last layout, without the tweens' motion. Interface elements are
// tried before the world, in reverse drawing order, so what is drawn on top wins.
Element* Host::hitTest(Vec2 p) {
    auto takes = [&](Element& e) {
        // A button counts here even when it is not pressable, so it still takes the press instead
        // of letting it through to what lies behind.
        return (e.buttonPart() || e.receivesPointer || e.textInputPart() || e.scrollPart()) &&
               e.screenRect.contains(p) && insideClips(e, p);
    };
    std::vector<WorldItem> among;
    auto order = interfaceDrawOrder(worldShown() ? &among : nullptr);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (takes(**it)) return *it;
    // The nearest first: the reverse of the order they are drawn in.
    auto world = worldDrawOrder(std::move(among));
    for (auto it = world.rbegin(); it != world.rend(); ++it) {
        Element& e = *it->element;
        if (it->interface ? takes(e) : e.receivesPointer && e.screenRect.contains(p)) return &e;
    }
    return nullptr;
}

// Events are stored here and acted on in routeInput. The listener is called first because the
// event is moved into the queue afterwards.
void Host::queue(InputEvent e) {
    if (listener_.input) listener_.input(e);
    input_.push_back(std::move(e));
}
void Host::pointerDown(Vec2 p) {
    queue({InputEvent::Down, p, {}, {}});
}
void Host::pointerMove(Vec2 p) {
    queue({InputEvent::Move, p, {}, {}});
}
void Host::pointerUp(Vec2 p) {
    queue({InputEvent::Up, p, {}, {}});
}
void Host::textInput(std::string utf8) {
    queue({InputEvent::Text, {}, std::move(utf8), {}});
}
void Host::keyBackspace() {
    queue({InputEvent::Backspace, {}, {}, {}});
}
void Host::keyReturn() {
    queue({InputEvent::Return, {}, {}, {}});
}
void Host::pointerWheel(Vec2 p, Vec2 notches) {
    queue({InputEvent::Wheel, p, {}, notches});
}

void Host::setFocus(Element* e) {
    if (focused_ == e) return;
    Element* old = focused_;
    // The new focus is in place before the old field's handler runs, so a handler that looks at or
    // changes the focus finds the current state. The early return above keeps a repeated call from
    // ending the same edit twice.
    focused_ = e;
    composition_.clear();
    if (old && !old->destroyed())
        if (TextInput* in = old->textInputPart(); in && in->onEndEdit) {
            std::string text = in->text;
            guard([&] { in->onEndEdit(text); });
        }
}

void Host::routeInput(const InputEvent& ev) {
    switch (ev.kind) {
        case InputEvent::Down:
        case InputEvent::Move:
        case InputEvent::Up:
        case InputEvent::Wheel:
            routePointer(ev);
            break;
        case InputEvent::Text: {
            if (!focused_ || focused_->destroyed()) break;
            TextInput& in = *focused_->textInputPart();
            for (size_t i = 0; i < ev.text.size();) {
                unsigned char c = static_cast<unsigned char>(ev.text[i]);
                // The lead byte gives the length of the sequence: 0x41 is 1 byte, 0xC3 is 2, 0xE2
                // is 3 and 0xF0 is 4. If the text ends inside a sequence, substr returns just the
                // bytes that are left.
                size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                std::string cp = ev.text.substr(i, len);
                i += len;
                if (c < 0x20 || c == 0x7f) continue;  // control characters never enter a field
                // The limit counts code points, not bytes, and zero or less means no limit. Once
                // it is reached the rest of the event's text is dropped, but onChanged below still
                // runs.
                if (in.characterLimit > 0 &&
                    utf8Length(in.text) >= static_cast<size_t>(in.characterLimit))
                    break;
                in.text += cp;
            }
            composition_.clear();
            // Runs once per text event, not per character, and gets a copy of the text, so the
            // handler may change the field while it reads its argument.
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
        case InputEvent::Escape:
            routeEscape();
            break;
    }
}

void Host::routePointer(const InputEvent& ev) {
    // Going by index with the size read again at each step keeps the loop valid when a handler
    // adds a component. Components not yet created are passed over.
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
            gesture_ = {};
            gesture_.start = ev.p;
            gesture_.mode = Gesture::Press;
            // Inside a list the press waits to learn whether it is a tap or a scroll.
            if (Element* list = target && target->space() == Space::Interface
                                    ? scrollViewOf(*target)
                                    : nullptr) {
                gesture_.mode = Gesture::Undecided;
                gesture_.scroller = list;
                // Holding the list and clearing its velocity stops a list still moving from an
                // earlier flick as soon as the finger lands on it.
                list->scrollPart()->held = true;
                list->scrollPart()->velocity = 0;
                gesture_.samples.push_back({time_, scrollOffset(*list)});
            }
            if (target && target->buttonPart()) selected_ = target;
            // A press away from text fields ends the edit at once. A press on a field changes the
            // focus on release instead, so a scroll that begins on a field does not start typing
            // there.
            if (!target || !target->textInputPart()) setFocus(nullptr);
            callComponents(target, &Component::onPointerDown, {0, 0});
            break;
        }
        case InputEvent::Move: {
            Vec2 delta = ev.p - lastPointer_;
            lastPointer_ = ev.p;
            if (gesture_.mode == Gesture::Undecided) {
                Vec2 moved = ev.p - gesture_.start;
                // The longer axis alone is compared, and the slop grows with the canvas scale.
                // Until it is exceeded no component hears of a drag.
                if (std::max(std::abs(moved.x), std::abs(moved.y)) <= kTapSlop * canvasScale())
                    break;
                Element* list = gesture_.scroller;
                if (list->destroyed()) {
                    gesture_.mode = Gesture::Press;
                    break;
                }
                bool vertical = list->scrollPart()->axis == ScrollAxis::Vertical;
                // A tie goes to the list: a move of (12, 12) in a vertical list scrolls it, even
                // from a draggable element.
                bool alongList = vertical ? std::abs(moved.y) >= std::abs(moved.x)
                                          : std::abs(moved.x) >= std::abs(moved.y);
                if (pressed_ && pressed_ != list && pressed_->draggable && !alongList) {
                    gesture_.mode = Gesture::Drag;
                    list->scrollPart()->held = false;
                    // Passes the whole distance since the press, not just the last step, so the
                    // movement held back by the slop is not lost.
                    callComponents(pressed_, &Component::onPointerDrag, moved);
                    break;
                }
                // A scroll: the press under the finger is let go without its handler.
                gesture_.mode = Gesture::Scroll;
                // With pressed_ empty, later moves and the release can no longer reach this
                // element, and its onPress does not run.
                Element* let = std::exchange(pressed_, nullptr);
                callComponents(let, &Component::onPointerUp, {0, 0});
                dragScroll(vertical ? moved.y : moved.x);
                break;
            }
            if (gesture_.mode == Gesture::Scroll) {
                bool vertical = gesture_.scroller->scrollPart()->axis == ScrollAxis::Vertical;
                dragScroll(vertical ? delta.y : delta.x);
                break;
            }
            callComponents(pressed_, &Component::onPointerDrag, delta);
            break;
        }
        case InputEvent::Up: {
            lastPointer_ = ev.p;
            if (gesture_.mode == Gesture::Scroll) {
                releaseScroll();
                break;
            }
            if (gesture_.scroller && !gesture_.scroller->destroyed())
                gesture_.scroller->scrollPart()->held = false;
            // The gesture and the press are cleared before any component or handler runs, so code
            // called from here does not find a press still in progress.
            gesture_ = {};
            Element* target = pressed_;
            pressed_ = nullptr;
            callComponents(target, &Component::onPointerUp, {0, 0});
            // Checked after onPointerUp because that call may have destroyed or hidden the target.
            if (!target || target->destroyed() || !target->activeInTree()) break;
            // Lifting the finger outside the element, or where a list cuts it off, cancels the
            // press.
            if (!target->screenRect.contains(ev.p) || !insideClips(*target, ev.p)) break;
            if (target->textInputPart()) setFocus(target);
            if (Button* b = target->buttonPart(); b && b->pressable && b->onPress) {
                selected_ = target;
                auto handler = b->onPress;  // the handler may replace the button's own copy
                guard(handler);
            }
            break;
        }
        case InputEvent::Wheel: {
            Element* under = hitTest(ev.p);
            Element* list =
                under && under->space() == Space::Interface ? scrollViewOf(*under) : nullptr;
            if (!list) break;
            bool vertical = list->scrollPart()->axis == ScrollAxis::Vertical;
            // A plain wheel also moves a horizontal list.
            float notches = vertical || ev.delta.x == 0 ? ev.delta.y : -ev.delta.x;
            // The sign is turned round: a vertical delta of -1 scrolls forward by one kWheelStep.
            // scrollBy keeps the result within the ends.
            scrollBy(*list, -notches * kWheelStep);
            break;
        }
        default:
            break;
    }
}

void Host::dragScroll(float delta) {
    Element& list = *gesture_.scroller;
    if (list.destroyed()) return;
    float offset = scrollOffset(list);
    // Past an end the list follows the finger at half the pace, then springs back.
    bool beyond = offset < 0 || offset > maxScrollOffset(list);
    // A positive delta lowers the offset. Whether to halve is judged on the offset before this
    // move: at 0 a delta of 30 gives -30 in full, while at -30 a delta of 10 gives -35.
    offset -= beyond ? delta / 2 : delta;
    setScrollOffset(list, offset);
    // Moves handled at the same time share one sample holding the latest offset. This keeps the
    // sample times distinct, which the division in releaseScroll relies on.
    auto& samples = gesture_.samples;
    if (!samples.empty() && samples.back().time == time_)
        samples.back().offset = offset;
    else
        samples.push_back({time_, offset});
    // Only the last tenth of a second sets the release speed.
    while (samples.size() > 2 && time_ - samples.front().time > 0.1) samples.erase(samples.begin());
}

void Host::releaseScroll() {
    Element* list = gesture_.scroller;
    // Taken out before the gesture is reset, since the reset would discard the samples.
    auto samples = std::move(gesture_.samples);
    gesture_ = {};
    if (!list || list->destroyed()) return;
    ScrollView& view = *list->scrollPart();
    view.held = false;
    view.velocity = 0;
    if (samples.size() < 2) return;
    const auto& first = samples.front();
    const auto& last = samples.back();
    // A finger that rested before lifting leaves the list still.
    if (time_ - last.time > 0.1 || last.time <= first.time) return;
    // Average speed over the samples kept: from offset 100 at 1.00 s to 160 at 1.08 s gives 60 /
    // 0.08 = 750 per second.
    view.velocity = (last.offset - first.offset) / static_cast<float>(last.time - first.time);
}

// Unlike a drag, this stops at the ends and ends any coasting. It returns false when there is no
// scroll part or the offset stays the same, as at an end.
bool Host::scrollBy(Element& viewport, float delta) {
    if (!viewport.scrollPart()) return false;
    float before = scrollOffset(viewport);
    float after = std::clamp(before + delta, 0.f, maxScrollOffset(viewport));
    viewport.scrollPart()->velocity = 0;
    setScrollOffset(viewport, after);
    return after != before;
}

bool Host::reveal(Element& e) {
    layout();
    // Goes from the innermost list outwards. layoutInterface sets clippedBy to elements with a
    // scroll part, so scrollPart() can be dereferenced here.
    for (Element* list = e.clippedBy; list; list = list->clippedBy) {
        const ScrollView& view = *list->scrollPart();
        bool vertical = view.axis == ScrollAxis::Vertical;
        float scale = canvasScale();
        const RectF& r = e.screenRect;
        const RectF& v = list->screenRect;
        float lead = ((vertical ? r.y - v.y : r.x - v.x)) / scale;
        float trail = ((vertical ? r.y + r.h - v.y - v.h : r.x + r.w - v.x - v.w)) / scale;
        // Scrolls back when the start is hidden, or forward by the overrun, but not past the
        // element's own start. In a view of 0 to 300 at scale 1, an element at 350 to 400 gives
        // min(100, 350) = 100; one at 50 to 450 gives min(150, 50) = 50, which lines up its start.
        float delta = lead < 0 ? lead : trail > 0 ? std::min(trail, lead) : 0;
        if (delta != 0) {
            scrollBy(*list, delta);
            // Scrolling moves the rectangles, and the next list out must measure from the new
            // ones.
            layout();
        }
    }
    // True when the whole element shows, within half a pixel for rounding. An element larger than
    // its list gives false even after scrolling.
    RectF seen = visibleRect(e);
    return seen.w >= e.screenRect.w - 0.5f && seen.h >= e.screenRect.h - 0.5f;
}

}  // namespace bellacove::engine
