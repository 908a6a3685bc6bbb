#pragma once
// Components and the order in which the host calls them.
//
// A component is attached to an element. The host calls it at four moments:
//
//  1. Created (onCreate): when a scene is loaded, every component of the scene, in tree order
//     (depth first, an element's own components in the order they were added, then its
//     children). Right after a component's onCreate, if its element is active in the tree,
//     it also gets its becoming-active call (onEnable), before the next component is created.
//     A component whose onCreate hid its own element (or an ancestor) therefore gets no
//     onEnable then.
//  2. Scene start (onStart): once, after every component of the scene was created, in the
//     same tree order, for every component that has not been destroyed.
//  3. Becoming active (onEnable): each time the element enters the active tree, that is,
//     setActive(true) on it or on an ancestor that makes it active in the tree. Showing a
//     parent calls onEnable, in tree order, for every created component below it that is
//     now active in the tree; children that are themselves hidden are skipped. Leaving the
//     active tree calls onDisable the same way. A component not yet created (its onCreate has
//     not run because scene creation has not reached it) gets neither.
//  4. Fixed tick (onFixedTick): 50 times per second of host time, each of length 0.02 s,
//     independent of the frame rate, for every started component active in the tree.
//
// One way into the tree: scene load, late attachment and activation all give these moments
// through the same entry, so each component gets each of them once and in this order:
// onCreate, then onEnable if its element is active in the tree, later onStart.
//  - Scene load: the scene's components wait in tree order; all are created before any starts.
//  - Attached during a call into game code (a moment, a press handler, a timed sequence, a
//    main-thread task): the component waits until that call returns, so its creator can set
//    its fields first. While a scene loads it then joins the load: created after the ones
//    already waiting, started after the ones already waiting to start (a component attached in
//    an onStart is created right after that onStart returns). After the load it is created,
//    enabled and started as soon as the outermost call returns.
//  - Attached from outside any call (a test, a backend): created, enabled and started at once.
//  - Attached under a hidden parent: created and started, onEnable when it is shown.
//  - An element removed before a component's turn: that component gets nothing more.
//
// Beside those: onUpdate once per frame with the frame's duration (started and active), and
// onApplicationPause(true/false) for every created component when the application loses or
// regains the foreground. Pointer calls reach the components of the element that was hit.
//
// Frame order: main-thread tasks, fixed ticks, input, onUpdate, timed sequences, then the
// deferred work: element destruction and the scene change requested during the frame.
//
// A scene change destroys every component of the old scene (their timed sequences first)
// before the new scene's components are created. Elements kept across scenes
// (Host::keepAcrossScenes) are not destroyed and receive no moments again.
//
// Managers keep a static `instance` pointer: set it in onCreate, clear it in the destructor
// when it still points at this; a second copy destroys its own element in onCreate.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sequence.h"

namespace bellacove::engine {

class Element;
class Host;

struct PointerEvent {
    Vec2 screen;      ///< pixels, y down
    Vec2 delta;       ///< since the previous event of this gesture
    Element* target;  ///< the element that took the press
};

/// A named element slot of a component, so tests and the QA driver can address
/// `Component.field` and `Component.field[i]`.
struct FieldRef {
    std::string name;
    Element* const* single = nullptr;
    const std::vector<Element*>* list = nullptr;
};

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The type's name as the game knows it ("GameSceneManager").
    virtual std::string_view typeName() const = 0;

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFixedTick(float /*dt*/) {}
    virtual void onUpdate(float /*dt*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}

    Element& element() const { return *element_; }
    Host& host() const;

    /// Starts a timed sequence owned by this component (see Sequence.h).
    void startSequence(Sequence seq);
    void stopAllSequences();

    bool created() const { return created_; }
    bool started() const { return started_; }

    const std::vector<FieldRef>& fields() const { return fields_; }

protected:
    /// The managers' rule: become the live instance in `slot`, unless another live one holds
    /// it; then this copy removes its own element and the answer is false.
    template <class T>
    bool claimInstance(T*& slot) {
        if (slot && slot != this) {
            removeOwnElement();
            return false;
        }
        slot = static_cast<T*>(this);
        return true;
    }
    /// Clears `slot` when it still points at this component (call it from the destructor).
    template <class T>
    void releaseInstance(T*& slot) {
        if (slot == this) slot = nullptr;
    }
    void removeOwnElement();

    /// Registers an element field for addressing; call in the constructor.
    void expose(std::string name, Element* const& field) {
        fields_.push_back({std::move(name), &field, nullptr});
    }
    void expose(std::string name, const std::vector<Element*>& list) {
        fields_.push_back({std::move(name), nullptr, &list});
    }

private:
    friend class Element;
    friend class Scene;
    friend class Host;
    Element* element_ = nullptr;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  ///< last call was onEnable (pairs onEnable/onDisable)
    bool sequencesStarted_ = false;
    std::vector<FieldRef> fields_;
};

}  // namespace bellacove::engine
