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

}  // namespace bellacove::engine
