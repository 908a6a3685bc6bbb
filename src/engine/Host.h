#pragma once
// The game host: scenes, the frame and fixed-tick clock, timed sequences, input routing,
// layout and the draw list. Backends (window or headless) drive it from outside:
//
//   host.registerScene("Title", buildTitle);
//   host.boot("Title");
//   while (running) { host.step(dt); renderer.render(host.buildDrawList()); }
//
// Component moments and frame order are documented in Component.h.

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Element.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SequenceRunner.h"

namespace bellacove::engine {

struct WorldItem;

class Host {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr double kFixedTick = 0.02;
    static constexpr double kMaxFrame = 1.0 / 3.0;  ///< a long stall counts as this much

    Host(Resources& resources, AudioBackend& audio);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Resources& resources() { return resources_; }
    AudioBackend& audio() { return audio_; }

    // Scenes.
    void registerScene(std::string name, SceneBuilder build);
    bool hasScene(const std::string& name) const { return builders_.contains(name); }
    /// Loads the first scene at once.
    void boot(const std::string& name);
    /// Replaces the current scene at the end of the current frame.
    void loadScene(const std::string& name);
    Scene* scene() { return scene_.get(); }
    const std::string& sceneName() const;
    /// The container of elements kept across scene changes.
    Scene& persistent() { return *persistent_; }
    /// Moves a top-level element of the current scene into the persistent container.
    void keepAcrossScenes(Element& element);
    /// Removes the element and everything under it at the end of the frame; its components
    /// receive no further calls from now on.
    void destroy(Element& element);
    /// Finds an element by path in the scene, then among the kept ones.
    Element* find(std::string_view path);

    // Time.
    void step(double frameSeconds);
    double time() const { return time_; }
    double frameDuration() const { return frameDuration_; }
    long long frameCount() const { return frame_; }
    SequenceRunner& sequences() { return sequences_; }
    /// Runs once at the start of every frame (the main-thread dispatcher hooks in here).
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    // Application notifications.
    void notifyPause(bool paused);
    bool paused() const { return paused_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Screen and layout.
    void setScreenSize(Vec2 size) { screen_ = size; }
    Vec2 screenSize() const { return screen_; }
    /// Screen pixels at the bottom that something over the game (a banner) takes: the scene's
    /// canvas and camera lay out in the area above them, so nothing the player presses lies
    /// under it.
    void setBottomInset(float pixels) { bottomInset_ = pixels < 0 ? 0 : pixels; }
    float bottomInset() const { return bottomInset_; }
    /// The screen less the bottom inset.
    Vec2 gameArea() const { return {screen_.x, std::max(1.f, screen_.y - bottomInset_)}; }
    /// The language of the game's texts (BCP 47, "ko"): the text backend picks its faces and
    /// line-break rules by it. A Text part's own language overrides it.
    void setTextLanguage(std::string tag) { textLanguage_ = std::move(tag); }
    const std::string& textLanguage() const { return textLanguage_; }
    /// Lays out every element, hidden ones included (screenRect); buildDrawList() and
    /// pressableElements() call it. step() lays out only the elements shown in the tree (all
    /// that a frame draws or hits), at its start and again at its end when something was
    /// shown during the frame; a hidden element keeps the rectangle of its last layout.
    void layout();
    DrawList buildDrawList();

    // Pictures ahead of their first draw (the window's renderer rasterises them off the
    // main thread, so a scene change or a panel's first opening never waits for a raster).
    using PicturePreparer = std::function<void(std::vector<PictureRequest>)>;
    /// Who prepares pictures; none (the default) ignores requests. A scene that comes in
    /// hands it every picture of its tree, hidden panels included.
    void setPicturePreparer(PicturePreparer preparer) { preparer_ = std::move(preparer); }
    bool preparesPictures() const { return static_cast<bool>(preparer_); }
    void preparePictures(std::vector<PictureRequest> pictures);
    /// Every picture of the named scene as it would be laid out on this screen, hidden ones
    /// included, shown ones first: the scene is built ahead (buildAhead) and its pictures
    /// listed (aheadPictures). Empty for a scene the host does not have.
    std::vector<PictureRequest> scenePictures(const std::string& name);
    /// Builds the named scene now, apart from the live one, for the next scene change: its
    /// components get no moments until it comes in, and the change then enters it as built
    /// instead of building it again in its frame. A change to another scene drops it. False
    /// for a scene the host does not have.
    bool buildAhead(const std::string& name);
    /// Every picture of the scene built ahead, laid out on this screen; empty when none is.
    std::vector<PictureRequest> aheadPictures();
    /// What the scenes' builders read that can change (the game's saved state), as a number
    /// that changes with it: a scene built ahead comes in only while the number is what it was
    /// when the build ended, else it is built again. None: a scene built ahead always comes in.
    void setBuildStamp(std::function<long long()> stamp) { buildStamp_ = std::move(stamp); }
    /// The same for the live scene and the kept elements, with the pictures the components
    /// have set since.
    std::vector<PictureRequest> livePictures();
    float canvasScale() const;
    Vec2 screenToWorld(Vec2 p) const;
    Vec2 worldToScreen(Vec2 p) const;

    // Input, in screen pixels; queued and routed during the next step.
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void textInput(std::string utf8);
    void textEditing(std::string composition) { composition_ = std::move(composition); }
    void keyBackspace();
    void keyReturn();
    /// The mouse wheel over p, in notches (y > 0 away from the player: towards a list's start).
    void pointerWheel(Vec2 p, Vec2 notches);
    struct InputEvent {
        enum Kind { Down, Move, Up, Text, Backspace, Return, Wheel, Escape } kind;
        Vec2 p;
        std::string text;
        Vec2 delta;
    };
    /// What reaches the host from outside, in order: each input event as it is queued and
    /// each pause notification before the components hear of it (the window app's session
    /// recorder listens here).
    struct Listener {
        std::function<void(const InputEvent&)> input;
        std::function<void(bool paused)> pause;
    };
    void setListener(Listener listener) { listener_ = std::move(listener); }
    /// The back key (Escape on a desktop, back on a phone): a focused field stops editing;
    /// otherwise the escape handler decides what closes. Queued like the pointer.
    void keyEscape();
    void setEscapeHandler(std::function<void()> handler) { escapeHandler_ = std::move(handler); }
    /// Presses a shown, pressable button as a tap would: records it as the selected button,
    /// then runs its handler. False when it takes no press now.
    bool press(Element& e);
    /// The element that takes a press at p now (interface first, then world), or null.
    Element* hitTest(Vec2 p);
    /// Whether the scene's camera is on: every world, the kept one too, is seen through it.
    bool worldShown() const { return !scene_ || scene_->camera().enabled; }
    /// The button most recently pressed, recorded before its handler runs.
    Element* selectedButton() const { return selected_; }
    Element* focusedInput() const { return focused_; }
    const std::string& composition() const { return composition_; }
    /// Elements that a press could reach now, in drawing order (bottom first); what a list has
    /// scrolled out of view is left out.
    std::vector<Element*> pressableElements();

    // Scrolling lists (ScrollView part) and coordinates.
    /// A press that moves farther than this (reference px) scrolls instead of pressing.
    static constexpr float kTapSlop = 12;
    /// Reference pixels a list moves per wheel notch.
    static constexpr float kWheelStep = 120;
    /// Moves a list by delta reference px, within its ends; false when it could not move.
    bool scrollBy(Element& viewport, float delta);
    /// Scrolls every list above e until e lies wholly inside them (as far as they can move);
    /// true when e is then in view.
    bool reveal(Element& e);
    /// Screen pixels to the canvas's reference pixels and back.
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    /// A screen point relative to the top-left of e's laid-out rectangle, in reference px
    /// (interface) or world units (world, y up from the element's position).
    Vec2 screenToLocal(const Element& e, Vec2 screen) const;
    /// The `position` that puts e's pivot at a screen point, for the element's own parent and
    /// anchors: what a dragged piece sets to follow the finger.
    Vec2 positionAt(const Element& e, Vec2 screen) const;

    /// Runs fn, logging a data error (the operation ends, the game goes on); anything else
    /// propagates.
    void guard(const std::function<void()>& fn);
    /// Called around every call of guard that is not inside another: a press, a component's
    /// moment or tick, the frame's sequence steps, the frame hook. The game opens its store's
    /// scope here, so that the writes of one of them commit together.
    struct ActionScope {
        std::function<void()> begin;
        std::function<void()> end;
    };
    void setActionScope(ActionScope scope) { actionScope_ = std::move(scope); }
    const ActionScope& actionScope() const { return actionScope_; }
    void reportError(std::exception_ptr error);

    // Called by Element and Component.
    void activeChanged(Element& element, bool wasActiveInTree);
    void componentAttached(Component& c);

private:
    void queue(InputEvent e);
    /// What the current press has become: undecided inside a list until it moves past the tap
    /// slop, then a press (tap), a scroll of `scroller` or a drag of the pressed piece.
    struct Gesture {
        enum Mode { None, Undecided, Press, Scroll, Drag } mode = None;
        Vec2 start;
        Element* scroller = nullptr;
        struct Sample {
            double time;
            float offset;
        };
        std::vector<Sample> samples;  ///< the scroll's recent positions, for its release speed
    };
    void routePointer(const InputEvent& e);
    void dragScroll(float delta);
    void releaseScroll();
    Vec2 worldPositionOf(const Element& e) const;
    void applySceneChange();
    /// The scene built ahead under this name while still valid, else null; drops it either way.
    std::unique_ptr<Scene> takeAhead(const std::string& name);
    /// The one way into the tree: scene load, late attachment and activation all give their
    /// moments through these (see Component.h).
    void enterScene(Scene& scene);
    void admitPending();
    void enable(Component& c);
    void disable(Component& c);
    void forgetPending(const std::function<bool(const Component&)>& gone);
    /// Counts nested calls into game code; attachments made inside one wait until it returns.
    struct CallScope {
        explicit CallScope(Host& h) : host(h) { ++host.callDepth_; }
        ~CallScope() { --host.callDepth_; }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;
        Host& host;
    };
    void flushDestroyed();
    void routeInput(const InputEvent& e);
    void routeEscape();
    void forEachLiveComponent(const std::function<void(Component&)>& fn, bool startedOnly);
    /// The scene's components in tree order, kept between frames and rebuilt after the tree
    /// changes; callers hold the snapshot while handlers change the tree again.
    std::shared_ptr<const std::vector<Component*>> componentOrder(Scene& scene);
    void treeChanged();
    void setFocus(Element* e);
    /// The interface by drawing order. Given `amongWorld`, the subtrees drawn among the world
    /// go there instead.
    std::vector<Element*> interfaceDrawOrder(std::vector<WorldItem>* amongWorld = nullptr);
    /// What the world shows, with `among` (from interfaceDrawOrder), the farthest first.
    std::vector<WorldItem> worldDrawOrder(std::vector<WorldItem> among);
    void layoutTree(bool shownOnly);
    RectF spriteRect(const Sprite& s, RectF laidOut);
    void collectPictures(Scene& scene, std::vector<PictureRequest>& out);
    void layoutInterface(Element& e, RectF parentRef, float scale, bool shownOnly, Element* clip);
    void measureScroll(Element& viewport, ScrollView& view, float scale);
    void layoutWorld(Element& e, Vec2 parentPos, Vec2 parentScale, const Camera& cam,
                     bool shownOnly);

    Resources& resources_;
    AudioBackend& audio_;
    SequenceRunner sequences_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::string> pendingScene_;
    std::unique_ptr<Scene> ahead_;  ///< the next scene, built ahead of its change
    long long aheadStamp_ = 0;
    std::function<long long()> buildStamp_;
    /// A scene came in: its pictures go to the preparer at the start of the next frame, so
    /// that the frame it comes in is not the one that lists them too.
    bool picturesDue_ = false;
    std::vector<Element*> toDestroy_;
    std::function<void()> frameHook_;
    std::function<void()> escapeHandler_;
    PicturePreparer preparer_;
    ActionScope actionScope_;
    std::deque<InputEvent> input_;
    Listener listener_;
    std::shared_ptr<const std::vector<Component*>> sceneOrder_;       ///< null: rebuild
    std::shared_ptr<const std::vector<Component*>> persistentOrder_;  ///< null: rebuild

    double time_ = 0;
    double fixedAccumulator_ = 0;
    double frameDuration_ = 0;
    long long frame_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool building_ = false;   ///< a scene's builder is running
    bool admitting_ = false;  ///< admitPending() is giving moments
    int callDepth_ = 0;
    std::deque<Component*> toCreate_;
    std::deque<Component*> toStart_;
    bool shownSinceLayout_ = false;  ///< an element entered the active tree since step's layout
    Vec2 screen_{1080, 1920};
    float bottomInset_ = 0;
    std::string textLanguage_ = "en";

    Element* pressed_ = nullptr;
    Gesture gesture_;
    Element* selected_ = nullptr;
    Element* focused_ = nullptr;
    Vec2 lastPointer_;
    std::string composition_;
};

}  // namespace bellacove::engine
