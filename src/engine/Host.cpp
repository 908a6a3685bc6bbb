/*
 * Drives the game frame by frame and decides when changes to the tree take effect. step() runs
 * fixed ticks, layout, queued input, updates, sequences and animation in that order, then removes
 * destroyed elements and changes scene. destroy() and loadScene() only record their request, so
 * elements stay in memory while handlers are still running. Component passes use cached orders of
 * raw pointers, which treeChanged() must drop whenever elements or components leave or move.
 */
#include "engine/Host.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Component.h"
#include "engine/DataError.h"
#include "engine/Log.h"
#include "engine/ScrollList.h"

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

}  // namespace

Host::Host(Resources& resources, AudioBackend& audio)
    : resources_(resources),
      audio_(audio),
      sequences_([this](std::exception_ptr e) { reportError(e); }) {
    persistent_ = std::make_unique<Scene>(*this, "");
}

Host::~Host() {
    // Scenes go before the sequence runner they reference.
    ahead_.reset();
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
    // Runs the same change that step() applies at a frame's end, then removes whatever the new
    // scene destroyed while it was entering.
    pendingScene_ = name;
    applySceneChange();
    flushDestroyed();
    // The first scene's pictures are asked for at once: the window makes them while it opens.
    if (std::exchange(picturesDue_, false)) preparePictures(livePictures());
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

// Only the outermost call opens the action scope and admits waiting components; a nested call sees
// callDepth_ above 0 and does neither.
void Host::guard(const std::function<void()>& fn) {
    {
        struct Action {
            explicit Action(const ActionScope* s) : scope(s) {
                if (scope) scope->begin();
            }
            ~Action() {
                if (scope) scope->end();
            }
            Action(const Action&) = delete;
            Action& operator=(const Action&) = delete;
            const ActionScope* scope;
        } action(callDepth_ == 0 && actionScope_.begin && actionScope_.end ? &actionScope_
                                                                           : nullptr);
        // Declared after action, so it is undone first: the depth is back to its old value when
        // the scope's end runs, and both happen before admitPending().
        CallScope scope(*this);
        try {
            fn();
        } catch (const DataError& e) {
            logError(e.what());
        }
    }
    // Skipped while a builder runs, since a scene under construction gets its moments from
    // enterScene() later.
    if (callDepth_ == 0 && !building_) admitPending();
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
    // Ownership is taken out before the erase, which would otherwise delete the element together
    // with its empty slot.
    std::unique_ptr<Element> owned = std::move(*it);
    siblings.erase(it);
    treeChanged();
    owned->parent_ = &newParent;
    // The whole subtree must point to the persistent scene, or its elements would keep a pointer
    // to a scene that is later freed.
    owned->setSceneRecursive(&target);
    newParent.children_.push_back(std::move(owned));
}

void Host::destroy(Element& element) {
    if (element.destroyed_) return;
    // Marks the subtree at once but queues only its root. A later destroy() of a marked descendant
    // returns early, so it is not queued behind the ancestor whose removal frees it.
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
    // The list is moved out first, so a destroy() made while elements are being freed lands in a
    // fresh list for the next flush.
    auto pending = std::move(toDestroy_);
    toDestroy_.clear();
    if (!pending.empty()) {
        treeChanged();
        forgetPending([](const Component& c) { return c.element().destroyed(); });
    }
    for (Element* e : pending) {
        // These checks follow parent links from the host's raw pointers, so they must come before
        // the erase that frees the subtree.
        if (inSubtree(pressed_, e)) pressed_ = nullptr;
        if (inSubtree(gesture_.scroller, e)) gesture_ = {};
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
    // Cleared before the new scene is entered, so a loadScene() made on entry is kept as the next
    // request.
    pendingScene_.reset();
    auto it = builders_.find(name);
    if (it == builders_.end()) return;
    pressed_ = nullptr;
    gesture_ = {};
    selected_ = nullptr;
    setFocus(nullptr);
    // Resetting the scene frees these elements, so leaving them queued would make the next flush
    // read freed memory. Queued elements of the persistent scene stay.
    toDestroy_.erase(std::remove_if(toDestroy_.begin(), toDestroy_.end(),
                                    [&](Element* e) { return e->scene() == scene_.get(); }),
                     toDestroy_.end());
    forgetPending([&](const Component& c) { return c.element().scene() == scene_.get(); });
    scene_.reset();  // managers end with their scene; their sequences go with them
    treeChanged();
    // Checked after the old scene has ended, so its last writes count.
    std::unique_ptr<Scene> scene = takeAhead(name);
    if (!scene) {
        scene = std::make_unique<Scene>(*this, name);
        building_ = true;
        it->second(*scene);
        building_ = false;
    }
    // Made current before its components get their moments, so that scene() and find() already see
    // it.
    scene_ = std::move(scene);
    enterScene(*scene_);
    picturesDue_ = static_cast<bool>(preparer_);
}

bool Host::buildAhead(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) return false;
    ahead_.reset();
    auto scene = std::make_unique<Scene>(*this, name);
    // Restored rather than cleared, so a build started inside another builder does not end the
    // outer one's building state early.
    bool wasBuilding = building_;
    building_ = true;
    it->second(*scene);
    building_ = wasBuilding;
    ahead_ = std::move(scene);
    aheadStamp_ = buildStamp_ ? buildStamp_() : 0;
    return true;
}

std::unique_ptr<Scene> Host::takeAhead(const std::string& name) {
    std::unique_ptr<Scene> scene = std::move(ahead_);
    if (!scene || scene->name() != name) return nullptr;
    if (buildStamp_ && buildStamp_() != aheadStamp_) return nullptr;
    return scene;
}

void Host::treeChanged() {
    sceneOrder_.reset();
    persistentOrder_.reset();
}

// The returned shared pointer keeps the list alive for a pass even if treeChanged() drops the
// cache meanwhile.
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
            // Checked again for each component because an earlier handler in the same pass may
            // have destroyed or hidden its element.
            if (c->element().destroyed() || !c->created_) continue;
            if (startedOnly && (!c->started_ || !c->element().activeInTree())) continue;
            fn(*c);
        }
    }
}

void Host::step(double frameSeconds) {
    ++frame_;
    if (std::exchange(picturesDue_, false)) preparePictures(livePictures());
    if (frameHook_) guard(frameHook_);
    // A negative time counts as 0. A 2 second stall counts as 1/3 second, which from an empty
    // accumulator gives 16 fixed ticks and carries about 0.013 s over.
    double dt = std::clamp(frameSeconds, 0.0, kMaxFrame);
    frameDuration_ = dt;
    time_ += dt;
    fixedAccumulator_ += dt;
    // The small tolerance keeps rounding in the sums from delaying a tick that is due: ten steps
    // of 0.002 should give one tick.
    while (fixedAccumulator_ + 1e-9 >= kFixedTick) {
        fixedAccumulator_ -= kFixedTick;
        // forEachLiveComponent(..., true) passes only started components shown in the tree.
        forEachLiveComponent(
            [&](Component& c) { guard([&] { c.onFixedTick(static_cast<float>(kFixedTick)); }); },
            true);
    }
    // Runs before input so that presses are tested against current rectangles, including changes
    // made by the fixed ticks.
    layoutTree(true);
    while (!input_.empty()) {
        // Taken off the queue before routing, since a handler may queue more input; such events
        // are still routed in this same loop.
        InputEvent e = std::move(input_.front());
        input_.pop_front();
        routeInput(e);
    }
    forEachLiveComponent([&](Component& c) { guard([&] { c.onUpdate(static_cast<float>(dt)); }); },
                         true);
    guard([&] { sequences_.tick(time_, frame_); });
    for (Scene* s : {persistent_.get(), scene_.get()}) {
        if (!s) continue;
        auto advance = [&](Element& e) {
            if (auto* a = e.animationPart(); a && a->playing) a->time += static_cast<float>(dt);
            if (e.scrollPart()) stepScroll(e, static_cast<float>(dt));
        };
        walkActive(s->root(), advance);
    }
    // What the frame showed gets its rectangles now, as a full layout would have given them.
    if (shownSinceLayout_) layoutTree(true);
    // Removes the old scene's destroyed elements before the change; the second flush below takes
    // those destroyed while the new scene came in.
    flushDestroyed();
    applySceneChange();
    flushDestroyed();
}

void Host::notifyPause(bool paused) {
    if (listener_.pause) listener_.pause(paused);
    // Set before the components are called, so paused() agrees with what they are told. Passing
    // false below also reaches components that are hidden or not yet started.
    paused_ = paused;
    forEachLiveComponent([&](Component& c) { guard([&] { c.onApplicationPause(paused); }); },
                         false);
}

}  // namespace bellacove::engine
