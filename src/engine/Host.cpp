#include "engine/Host.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/DataError.h"
#include "engine/Log.h"

namespace bellacove::engine {
namespace {

template <class Fn>
void walkActive(Element& e, Fn& fn) {
    if (e.destroyed() || !e.activeSelf()) return;
    fn(e);
    // Index-based: a handler may add children.
    for (size_t i = 0; i < e.children().size(); ++i) walkActive(*e.children()[i], fn);
}

bool inSubtree(const Element* e, const Element* root) {
    for (; e; e = e->parent())
        if (e == root) return true;
    return false;
}

bool isOneShot(Tween t) {
    return t == Tween::Pop || t == Tween::FadeIn || t == Tween::FadeOut;
}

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

Host::Host(Resources& resources, AudioBackend& audio)
    : resources_(resources),
      audio_(audio),
      sequences_([this](std::exception_ptr e) { reportError(e); }) {
    persistent_ = std::make_unique<Scene>(*this, "");
}

Host::~Host() {
    // Scenes go before the sequence runner they reference.
    scene_.reset();
    persistent_.reset();
}

void Host::registerScene(std::string name, SceneBuilder build) {
    builders_[std::move(name)] = std::move(build);
}

const std::string& Host::sceneName() const {
    static const std::string none;
    return scene_ ? scene_->name() : none;
}

void Host::boot(const std::string& name) {
    pendingScene_ = name;
    applySceneChange();
    flushDestroyed();
}

void Host::loadScene(const std::string& name) {
    if (!builders_.contains(name)) {
        logError("no scene named \"" + name + "\"");
        return;
    }
    pendingScene_ = name;
}

void Host::reportError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DataError& e) {
        logError(e.what());
    }
}

void Host::guard(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const DataError& e) {
        logError(e.what());
    }
}

void Host::componentAttached(Component& c) {
    treeChanged();
    // A component added to a live scene after its creation pass is created and started at once.
    Scene* s = c.element().scene();
    if (creating_ || !s || (s != scene_.get() && s != persistent_.get()) || c.created_) return;
    c.created_ = true;
    guard([&] { c.onCreate(); });
    if (!c.element().destroyed() && c.element().activeInTree() && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        guard([&] { c.onEnable(); });
    }
    if (c.element().destroyed()) return;
    c.started_ = true;
    guard([&] { c.onStart(); });
}

void Host::createAndStart(Scene& scene) {
    creating_ = true;
    std::vector<Component*> order = scene.componentsInTreeOrder();
    for (Component* c : order) {
        if (c->element().destroyed()) continue;
        c->created_ = true;
        guard([&] { c->onCreate(); });
        if (!c->element().destroyed() && c->element().activeInTree() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            guard([&] { c->onEnable(); });
        }
    }
    for (Component* c : order) {
        if (c->element().destroyed()) continue;
        c->started_ = true;
        guard([&] { c->onStart(); });
    }
    creating_ = false;
}

void Host::activeChanged(Element& element, bool wasActiveInTree) {
    bool entering = !wasActiveInTree;
    if (entering) shownSinceLayout_ = true;
    std::function<void(Element&)> visit = [&](Element& e) {
        if (e.destroyed() || !e.activeSelf()) return;
        // A one-shot tween (pop, fade) plays again each time its element is shown.
        if (Animation* a = e.animationPart(); entering && a && isOneShot(a->tween)) a->time = 0;
        for (size_t i = 0; i < e.components().size(); ++i) {
            Component& c = *e.components()[i];
            if (!c.created_ || e.destroyed()) continue;
            // A handler earlier in the walk may have changed the tree again.
            if (entering) {
                if (c.enabledCalled_ || !e.activeInTree()) continue;
                c.enabledCalled_ = true;
                guard([&] { c.onEnable(); });
            } else {
                if (!c.enabledCalled_ || e.activeInTree()) continue;
                c.enabledCalled_ = false;
                guard([&] { c.onDisable(); });
            }
        }
        for (size_t i = 0; i < e.children().size(); ++i) visit(*e.children()[i]);
    };
    if (entering) {
        visit(element);
    } else {
        // Leaving: the element itself is now inactive, so walk as if it were shown.
        std::function<void(Element&)> leave = [&](Element& e) {
            if (e.destroyed()) return;
            if (&e != &element && !e.activeSelf()) return;
            for (size_t i = 0; i < e.components().size(); ++i) {
                Component& c = *e.components()[i];
                if (!c.created_ || !c.enabledCalled_ || e.activeInTree()) continue;
                c.enabledCalled_ = false;
                guard([&] { c.onDisable(); });
            }
            for (size_t i = 0; i < e.children().size(); ++i) leave(*e.children()[i]);
        };
        leave(element);
    }
}

void Host::keepAcrossScenes(Element& element) {
    Element* parent = element.parent();
    if (!parent || element.scene() == persistent_.get()) return;
    Scene& target = *persistent_;
    Element& newParent = element.space() == Space::Interface ? target.canvas() : target.world();
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](auto& p) { return p.get() == &element; });
    if (it == siblings.end()) return;
    std::unique_ptr<Element> owned = std::move(*it);
    siblings.erase(it);
    treeChanged();
    owned->parent_ = &newParent;
    owned->setSceneRecursive(&target);
    newParent.children_.push_back(std::move(owned));
}

void Host::destroy(Element& element) {
    if (element.destroyed_) return;
    std::function<void(Element&)> mark = [&](Element& e) {
        e.destroyed_ = true;
        for (auto& c : e.components_) {
            c->stopAllSequences();
        }
        for (auto& child : e.children_) mark(*child);
    };
    mark(element);
    toDestroy_.push_back(&element);
}

void Host::flushDestroyed() {
    auto pending = std::move(toDestroy_);
    toDestroy_.clear();
    if (!pending.empty()) treeChanged();
    for (Element* e : pending) {
        if (inSubtree(pressed_, e)) pressed_ = nullptr;
        if (inSubtree(selected_, e)) selected_ = nullptr;
        if (inSubtree(focused_, e)) setFocus(nullptr);
        Element* parent = e->parent();
        if (!parent) continue;
        std::erase_if(parent->children_, [&](auto& p) { return p.get() == e; });
    }
}

Element* Host::find(std::string_view path) {
    if (scene_)
        if (Element* e = scene_->find(path)) return e;
    return persistent_->find(path);
}

void Host::applySceneChange() {
    if (!pendingScene_) return;
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    pressed_ = nullptr;
    selected_ = nullptr;
    setFocus(nullptr);
    toDestroy_.erase(std::remove_if(toDestroy_.begin(), toDestroy_.end(),
                                    [&](Element* e) { return e->scene() == scene_.get(); }),
                     toDestroy_.end());
    scene_.reset();  // managers end with their scene; their sequences go with them
    treeChanged();
    auto scene = std::make_unique<Scene>(*this, name);
    creating_ = true;
    it->second(*scene);
    creating_ = false;
    scene_ = std::move(scene);
    createAndStart(*scene_);
}

void Host::treeChanged() {
    sceneOrder_.reset();
    persistentOrder_.reset();
}

std::shared_ptr<const std::vector<Component*>> Host::componentOrder(Scene& scene) {
    auto& cached = &scene == persistent_.get() ? persistentOrder_ : sceneOrder_;
    if (!cached)
        cached = std::make_shared<const std::vector<Component*>>(scene.componentsInTreeOrder());
    return cached;
}

void Host::forEachLiveComponent(const std::function<void(Component&)>& fn, bool startedOnly) {
    for (Scene* s : {persistent_.get(), scene_.get()}) {
        if (!s) continue;
        // A snapshot, as before: components added by a handler wait for the next pass.
        auto order = componentOrder(*s);
        for (Component* c : *order) {
            if (c->element().destroyed() || !c->created_) continue;
            if (startedOnly && (!c->started_ || !c->element().activeInTree())) continue;
            fn(*c);
        }
    }
}

void Host::step(double frameSeconds) {
    ++frame_;
    if (frameHook_) frameHook_();
    double dt = std::clamp(frameSeconds, 0.0, kMaxFrame);
    frameDuration_ = dt;
    time_ += dt;
    fixedAccumulator_ += dt;
    while (fixedAccumulator_ + 1e-9 >= kFixedTick) {
        fixedAccumulator_ -= kFixedTick;
        // forEachLiveComponent(..., true) passes only started components shown in the tree.
        forEachLiveComponent(
            [&](Component& c) { guard([&] { c.onFixedTick(static_cast<float>(kFixedTick)); }); },
            true);
    }
    layoutTree(true);
    while (!input_.empty()) {
        InputEvent e = std::move(input_.front());
        input_.pop_front();
        routeInput(e);
    }
    forEachLiveComponent([&](Component& c) { guard([&] { c.onUpdate(static_cast<float>(dt)); }); },
                         true);
    sequences_.tick(time_, frame_);
    for (Scene* s : {persistent_.get(), scene_.get()}) {
        if (!s) continue;
        auto advance = [&](Element& e) {
            if (auto* a = e.animationPart(); a && a->playing) a->time += static_cast<float>(dt);
        };
        walkActive(s->root(), advance);
    }
    // What the frame showed gets its rectangles now, as a full layout would have given them.
    if (shownSinceLayout_) layoutTree(true);
    flushDestroyed();
    applySceneChange();
    flushDestroyed();
}

void Host::notifyPause(bool paused) {
    paused_ = paused;
    forEachLiveComponent([&](Component& c) { guard([&] { c.onApplicationPause(paused); }); },
                         false);
}

// ---- layout -------------------------------------------------------------------------------

float Host::canvasScale() const {
    return scene_ ? scene_->canvasScaler().scaleFor(screen_) : 1.f;
}

Vec2 Host::screenToWorld(Vec2 p) const {
    return scene_ ? scene_->camera().screenToWorld(p, screen_) : p;
}

Vec2 Host::worldToScreen(Vec2 p) const {
    return scene_ ? scene_->camera().worldToScreen(p, screen_) : p;
}

void Host::layoutInterface(Element& e, RectF parent, float scale, bool shownOnly) {
    if (shownOnly && !e.activeSelf()) return;
    const Transform& t = e.transform();
    Vec2 size = t.size;
    if (const Sprite* s = e.spritePart(); s && s->nativeSize && !s->path.empty())
        if (auto native = resources_.imageSize(s->path)) size = *native;
    float ax0 = parent.x + parent.w * t.anchorMin.x, ay0 = parent.y + parent.h * t.anchorMin.y;
    float ax1 = parent.x + parent.w * t.anchorMax.x, ay1 = parent.y + parent.h * t.anchorMax.y;
    bool native = e.spritePart() && e.spritePart()->nativeSize;
    float w = native ? size.x : (ax1 - ax0) + size.x;
    float h = native ? size.y : (ay1 - ay0) + size.y;
    w *= t.scale.x;
    h *= t.scale.y;
    float px = ax0 + (ax1 - ax0) * t.pivot.x + t.position.x;
    float py = ay0 + (ay1 - ay0) * t.pivot.y + t.position.y;
    RectF rect{px - w * t.pivot.x, py - h * t.pivot.y, w, h};
    e.screenRect = {rect.x * scale, rect.y * scale, rect.w * scale, rect.h * scale};
    if (const GridLayout* g = e.gridPart(); g && g->columns > 0) {
        int k = 0;
        for (auto& c : e.children()) {
            if (!c->activeSelf()) {
                if (!shownOnly) layoutInterface(*c, rect, scale, false);
                continue;
            }
            int col = k % g->columns, row = k / g->columns;
            ++k;
            RectF cell{rect.x + g->start.x + static_cast<float>(col) * (g->cell.x + g->spacing.x),
                       rect.y + g->start.y + static_cast<float>(row) * (g->cell.y + g->spacing.y),
                       g->cell.x, g->cell.y};
            layoutInterface(*c, cell, scale, shownOnly);
        }
        return;
    }
    for (auto& c : e.children()) layoutInterface(*c, rect, scale, shownOnly);
}

void Host::layoutWorld(Element& e, Vec2 parentPos, Vec2 parentScale, const Camera& cam,
                       bool shownOnly) {
    if (shownOnly && !e.activeSelf()) return;
    const Transform& t = e.transform();
    Vec2 pos = parentPos + t.position * parentScale;
    Vec2 scale = parentScale * t.scale;
    Vec2 size = t.size;
    if (const Sprite* s = e.spritePart(); s && (size.x <= 0 || size.y <= 0) && !s->path.empty())
        if (auto native = resources_.imageSize(s->path)) size = *native * 0.01f;
    size = size * scale;
    Vec2 topLeft{pos.x - size.x * t.pivot.x, pos.y + size.y * (1 - t.pivot.y)};
    Vec2 a = cam.worldToScreen(topLeft, screen_);
    float ppu = cam.pixelsPerUnit(screen_);
    e.screenRect = {a.x, a.y, size.x * ppu, size.y * ppu};
    for (auto& c : e.children()) layoutWorld(*c, pos, scale, cam, shownOnly);
}

void Host::layout() {
    layoutTree(false);
}

void Host::layoutTree(bool shownOnly) {
    shownSinceLayout_ = false;
    for (Scene* s : {scene_.get(), persistent_.get()}) {
        if (!s) continue;
        float scale = s == persistent_.get() ? canvasScale() : s->canvasScaler().scaleFor(screen_);
        RectF ref{0, 0, screen_.x / scale, screen_.y / scale};
        layoutInterface(s->canvas(), ref, scale, shownOnly);
        const Camera& cam = scene_ ? scene_->camera() : s->camera();
        layoutWorld(s->world(), {0, 0}, {1, 1}, cam, shownOnly);
    }
}

// ---- drawing ------------------------------------------------------------------------------

namespace {

struct Layered {
    int order;
    size_t sequence;
    Element* element;
};

void collectInterface(Element& e, int order, std::vector<Layered>& out) {
    if (e.destroyed() || !e.activeSelf()) return;
    if (e.drawingOrder()) order = *e.drawingOrder();
    out.push_back({order, out.size(), &e});
    for (auto& c : e.children()) collectInterface(*c, order, out);
}

struct WorldItem {
    float z;
    size_t sequence;
    Element* element;
};

void collectWorld(Element& e, float z, std::vector<WorldItem>& out) {
    if (e.destroyed() || !e.activeSelf()) return;
    z += e.transform().z;
    out.push_back({z, out.size(), &e});
    for (auto& c : e.children()) collectWorld(*c, z, out);
}

// How a tween moves a drawn rectangle: offset, scale about the centre, rotation, opacity.
struct Motion {
    Vec2 offset;
    float scale = 1;
    float rotation = 0;
    float opacity = 1;
};

Motion motionOf(const Element& e, float pixelScale) {
    Motion m;
    for (const Element* at = &e; at; at = at->parent()) {
        const Animation* a = at->animationPart();
        if (!a || a->tween == Tween::None) continue;
        float period = a->period > 0 ? a->period : 1;
        float phase = a->time / period;
        float wave = std::sin(phase * 6.2831853f);
        switch (a->tween) {
            case Tween::Bob:
                m.offset.y += wave * a->amplitude * pixelScale;
                break;
            case Tween::Pulse:
                m.scale *= 1 + 0.05f * a->amplitude * wave;
                break;
            case Tween::Pop: {
                float t = std::min(phase, 1.f);
                m.scale *= t < 1 ? 0.6f + 0.4f * t + 0.25f * std::sin(t * 3.14159f) : 1;
                break;
            }
            case Tween::Swing:
                m.rotation += wave * a->amplitude;
                break;
            case Tween::Spin:
                m.rotation += phase * 360.f;
                break;
            case Tween::Blink:
                m.opacity *= 0.55f + 0.45f * (0.5f + 0.5f * wave);
                break;
            case Tween::FadeIn:
                m.opacity *= std::min(phase, 1.f);
                break;
            case Tween::FadeOut:
                m.opacity *= 1 - std::min(phase, 1.f);
                break;
            case Tween::None:
                break;
        }
    }
    return m;
}

RectF moved(RectF r, const Motion& m) {
    Vec2 c = r.center();
    float w = r.w * m.scale, h = r.h * m.scale;
    return {c.x - w / 2 + m.offset.x, c.y - h / 2 + m.offset.y, w, h};
}

}  // namespace

std::vector<Element*> Host::interfaceDrawOrder() {
    std::vector<Layered> items;
    for (Scene* s : {scene_.get(), persistent_.get()}) {
        if (!s) continue;
        size_t base = items.size();
        collectInterface(s->canvas(), 0, items);
        for (size_t i = base; i < items.size(); ++i) items[i].sequence = i;
    }
    std::stable_sort(items.begin(), items.end(), [](const Layered& a, const Layered& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::vector<Element*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.element);
    return out;
}

DrawList Host::buildDrawList() {
    layout();
    DrawList list;
    list.width = static_cast<int>(screen_.x);
    list.height = static_cast<int>(screen_.y);
    list.background = scene_ ? scene_->camera().background : Color{0, 0, 0, 1};
    float uiScale = canvasScale();
    float ppu = scene_ ? scene_->camera().pixelsPerUnit(screen_) : 100;

    auto emit = [&](Element& e, float pixelScale, float fontScale) {
        Motion m = motionOf(e, pixelScale);
        if (const Sprite* s = e.spritePart(); s && !s->path.empty() && s->tint.a > 0) {
            RectF r = moved(e.screenRect, m);
            if (s->preserveAspect)
                if (auto native = resources_.imageSize(s->path);
                    native && native->x > 0 && native->y > 0) {
                    float k = std::min(r.w / native->x, r.h / native->y);
                    Vec2 c = r.center();
                    r = {c.x - native->x * k / 2, c.y - native->y * k / 2, native->x * k,
                         native->y * k};
                }
            Color tint = s->tint;
            if (const Button* b = e.buttonPart(); b && &e == pressed_ && b->pressable)
                tint = {tint.r * b->pressedTint.r, tint.g * b->pressedTint.g,
                        tint.b * b->pressedTint.b, tint.a};
            tint.a *= m.opacity;
            list.commands.push_back(
                DrawSprite{s->path, r, tint, e.transform().rotation + m.rotation});
        }
        if (const Text* t = e.textPart()) {
            std::string shown = t->text;
            if (const TextInput* in = e.textInputPart()) {
                shown = escapeRichText(in->text);
                if (&e == focused_) shown += composition_ + "|";
                if (in->text.empty() && &e != focused_) shown = in->placeholder;
            }
            if (!shown.empty()) {
                list.commands.push_back(DrawText{
                    parseRichText(shown, t->color), moved(e.screenRect, m), t->fontSize * fontScale,
                    t->align, t->wrap, t->shrinkToFit, t->bold, t->outline, m.opacity});
            }
        }
    };

    std::vector<WorldItem> world;
    for (Scene* s : {scene_.get(), persistent_.get()})
        if (s) collectWorld(s->world(), 0, world);
    // A smaller z is nearer the camera, so it is drawn later.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.z != b.z ? a.z > b.z : a.sequence < b.sequence;
    });
    for (auto& w : world) emit(*w.element, ppu, ppu / 100.f);
    for (Element* e : interfaceDrawOrder()) emit(*e, uiScale, uiScale);
    return list;
}

// ---- input --------------------------------------------------------------------------------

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
