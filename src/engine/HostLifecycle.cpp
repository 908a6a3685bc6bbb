// Component moments: creation and start of a scene's components, late attachment and the
// becoming-active / becoming-inactive walks. The rules are in Component.h.
#include "engine/Component.h"
#include "engine/Host.h"

namespace bellacove::engine {
namespace {

bool isOneShot(Tween t) {
    return t == Tween::Pop || t == Tween::FadeIn || t == Tween::FadeOut;
}

}  // namespace

void Host::componentAttached(Component& c) {
    treeChanged();
    Scene* s = c.element().scene();
    // A scene still being built is admitted whole, in tree order, once its builder returns.
    if (c.created_ || !s || (s != scene_.get() && s != persistent_.get())) return;
    toCreate_.push_back(&c);
    if (callDepth_ == 0 && !building_) admitPending();
}

void Host::enterScene(Scene& scene) {
    for (Component* c : scene.componentsInTreeOrder())
        if (!c->created_) toCreate_.push_back(c);
    admitPending();
}

void Host::admitPending() {
    if (admitting_) return;  // the running admission picks up what its moments attach
    admitting_ = true;
    // Creation comes first: every waiting component is created before the next one starts,
    // so a whole scene is created before any of it starts, and a component attached during a
    // start is created right after that start returns.
    while (!toCreate_.empty() || !toStart_.empty()) {
        if (!toCreate_.empty()) {
            Component* c = toCreate_.front();
            toCreate_.pop_front();
            if (c->element().destroyed() || c->created_) continue;
            c->created_ = true;
            guard([&] { c->onCreate(); });
            enable(*c);
            toStart_.push_back(c);
            continue;
        }
        Component* c = toStart_.front();
        toStart_.pop_front();
        if (c->element().destroyed() || c->started_) continue;
        c->started_ = true;
        guard([&] { c->onStart(); });
    }
    admitting_ = false;
}

void Host::enable(Component& c) {
    if (!c.created_ || c.enabledCalled_ || c.element().destroyed() || !c.element().activeInTree())
        return;
    c.enabledCalled_ = true;
    guard([&] { c.onEnable(); });
}

void Host::disable(Component& c) {
    if (!c.created_ || !c.enabledCalled_ || c.element().destroyed() || c.element().activeInTree())
        return;
    c.enabledCalled_ = false;
    guard([&] { c.onDisable(); });
}

void Host::forgetPending(const std::function<bool(const Component&)>& gone) {
    std::erase_if(toCreate_, [&](Component* c) { return gone(*c); });
    std::erase_if(toStart_, [&](Component* c) { return gone(*c); });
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
            // A handler earlier in the walk may have changed the tree again; enable and
            // disable check the component's state at the moment of the call.
            if (entering)
                enable(c);
            else
                disable(c);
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
                disable(*e.components()[i]);
            }
            for (size_t i = 0; i < e.children().size(); ++i) leave(*e.children()[i]);
        };
        leave(element);
    }
}

}  // namespace bellacove::engine
