// The order in which the host calls components: the contract most game behaviour hangs on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/DataError.h"
#include "engine/Host.h"
#include "engine/Log.h"

namespace bellacove::engine {
namespace {

// Boots small scenes whose components record the calls they receive, then compares the whole
// record with an expected list. A scene builder only assembles elements and components; the host
// makes the calls during boot, a frame step or setActive, and each recording component appends its
// id and the moment to this shared list. Comparing whole lists means that an extra, missing or
// reordered call fails a test just as a wrong one does. The list outlives a single test, so it has
// to be emptied before each run. Other tests cover the fixed tick, kept elements, a component that
// allows one copy of itself, and errors thrown inside a call.
std::vector<std::string> calls;

// Writes "id.moment" for create, start, enable and disable. Updates and fixed ticks stay out of
// the list, so tests can step frames without changing the expected calls. The hooks let a test act
// from inside a moment, after that moment has been recorded.
class Probe : public Component {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    std::string_view typeName() const override { return "Probe"; }
    void onCreate() override {
        calls.push_back(id_ + ".create");
        // Hiding comes after the record and before the hook, while the host is still inside
        // onCreate, so the element is already inactive when the host decides whether to call
        // onEnable.
        if (hideOnCreate) element().setActive(false);
        if (onCreateHook) onCreateHook();
    }
    void onStart() override {
        calls.push_back(id_ + ".start");
        if (onStartHook) onStartHook();
    }
    void onUpdate(float) override {
        // The hook is taken out of the member before it runs, so it fires on one update only, and
        // a hook that stores a new one is not overwritten afterwards.
        if (onUpdateHook) std::exchange(onUpdateHook, nullptr)();
    }
    void onEnable() override { calls.push_back(id_ + ".enable"); }
    void onDisable() override { calls.push_back(id_ + ".disable"); }
    void onFixedTick(float dt) override {
        ++ticks;
        lastDt = dt;
    }
    // Fields like this may be set on the reference add() returns inside a scene builder, because
    // creation waits for boot. On a live tree, outside any moment, add() has already run create
    // and start by the time it returns, so setting them then is too late for those moments.
    bool hideOnCreate = false;
    std::function<void()> onCreateHook;
    std::function<void()> onStartHook;
    std::function<void()> onUpdateHook;
    // Counted rather than recorded, since a second of stepping would put fifty entries in the
    // list.
    int ticks = 0;
    float lastDt = 0;

private:
    std::string id_;
};

// The host is built from the two members above it, so it must stay declared after them; it is then
// also destroyed before them.
struct LifecycleTest : ::testing::Test {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, CreateThenEnableInTreeOrderThenStart) {
    host.registerScene("S", [](Scene& s) {
        auto& a = s.world().child("A");
        a.add<Probe>("a1");
        a.add<Probe>("a2");
        a.child("B").add<Probe>("b");
        s.canvas().child("C").add<Probe>("c");
    });
    host.boot("S");
    // Create and enable come as a pair for each component, and no start runs until the last pair
    // is done. An element's own components go in the order they were added, then its children; the
    // world goes before the canvas.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1.create", "a1.enable", "a2.create", "a2.enable",
                                               "b.create", "b.enable", "c.create", "c.enable",
                                               "a1.start", "a2.start", "b.start", "c.start"}));
}

TEST_F(LifecycleTest, HidingItselfOnCreateSkipsEnableButNotStart) {
    host.registerScene("S", [](Scene& s) {
        s.world().child("Cell").add<Probe>("cell").hideOnCreate = true;
        s.world().child("Hidden").setActive(false);
        s.world().find("Hidden")->add<Probe>("hidden");
    });
    host.boot("S");
    // Both components are inactive when boot ends, one hidden by itself and one by the builder.
    // Neither is enabled, yet both are created and started, so onStart must not assume that the
    // element is shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"cell.create", "hidden.create", "cell.start",
                                               "hidden.start"}));
}

// Whether a component is enabled depends on its element and all of its ancestors being active. Off
// keeps its own inactive flag when Panel is shown, which holds back Deep as well, although Deep
// itself was never hidden.
TEST_F(LifecycleTest, ShowingAParentEnablesActiveChildrenOnly) {
    host.registerScene("S", [](Scene& s) {
        auto& panel = s.canvas().child("Panel");
        panel.setActive(false);
        panel.add<Probe>("panel");
        panel.child("On").add<Probe>("on");
        auto& off = panel.child("Off");
        off.setActive(false);
        off.add<Probe>("off");
        off.child("Deep").add<Probe>("deep");
    });
    host.boot("S");
    calls.clear();
    Element* panel = host.find("Canvas/Panel");
    panel->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"panel.enable", "on.enable"}));
    calls.clear();
    host.find("Canvas/Panel/Off")->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"off.enable", "deep.enable"}));
    calls.clear();
    panel->setActive(false);
    // Disabling runs parent first, in the same tree order as enabling, not in reverse.
    EXPECT_EQ(calls, (std::vector<std::string>{"panel.disable", "on.disable", "off.disable",
                                               "deep.disable"}));
    calls.clear();
    panel->setActive(false);                         // no change, no calls
    host.find("Canvas/Panel/On")->setActive(false);  // parent hidden: still inactive in tree
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ShowingAnElementNotYetCreatedWaitsForItsCreation) {
    host.registerScene("S", [](Scene& s) {
        auto& later = s.world().child("Later");
        later.setActive(false);
        Element* laterPtr = &later;
        auto& first = s.world().child("First").add<Probe>("first");
        first.onCreateHook = [laterPtr] { laterPtr->setActive(true); };
        // Tree order: Later comes before First, so it is already created when First shows it.
        laterPtr->add<Probe>("later");
        auto& third = s.world().child("Third");
        third.setActive(false);
        Element* thirdPtr = &third;
        first.onCreateHook = [laterPtr, thirdPtr] {
            laterPtr->setActive(true);
            thirdPtr->setActive(true);
        };
        third.add<Probe>("third");
    });
    host.boot("S");
    // The hook runs after "first.create" is recorded. Later has been created by then, so showing
    // it enables it at once, ahead of First's own enable. Third has not been created, so its
    // enable waits and follows its create.
    EXPECT_EQ(calls, (std::vector<std::string>{"later.create", "first.create", "later.enable",
                                               "first.enable", "third.create", "third.enable",
                                               "later.start", "first.start", "third.start"}));
}

// Every way into the tree gives each component its moments once, in order: scene load, a
// component attached during another's moment (while loading and after), attached from outside
// any moment, attached under a hidden parent, and an element removed during a moment.
struct EntryCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::function<void(Host&)> after;  ///< run once the scene is up; may be empty
    // The complete record from boot through the after step, not just the part the case is about.
    std::vector<std::string> expected;
};

TEST_F(LifecycleTest, EveryPathIntoTheTreeGivesEachMomentOnceInOrder) {
    const std::vector<EntryCase> cases = {
        {"scene load",
         [](Scene& s) {
             s.world().child("A").add<Probe>("a");
             s.canvas().child("B").add<Probe>("b");
         },
         {},
         {"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"}},
        {"attached during onCreate while loading",
         [](Scene& s) {
             Element* spare = &s.world().child("Spare");
             // Spare precedes A in the tree, but the creation pass is already under way, so x is
             // created after b and started last instead of taking its tree position.
             s.world().child("A").add<Probe>("a").onCreateHook = [spare] {
                 spare->add<Probe>("x");
             };
             s.world().child("B").add<Probe>("b");
         },
         {},
         {"a.create", "a.enable", "b.create", "b.enable", "x.create", "x.enable", "a.start",
          "b.start", "x.start"}},
        {"attached during onStart while loading",
         [](Scene& s) {
             Element* spare = &s.world().child("Spare");
             // x is created and enabled as soon as a's onStart returns, before b starts, but its
             // own start goes to the end of the queue, after b's.
             s.world().child("A").add<Probe>("a").onStartHook = [spare] { spare->add<Probe>("x"); };
             s.world().child("B").add<Probe>("b");
         },
         {},
         {"a.create", "a.enable", "b.create", "b.enable", "a.start", "x.create", "x.enable",
          "b.start", "x.start"}},
        {"attached during a moment after load waits until the moment returns",
         [](Scene& s) {
             Element* spare = &s.world().child("Spare");
             Probe& a = s.world().child("A").add<Probe>("a");
             a.onUpdateHook = [spare] {
                 spare->add<Probe>("x");
                 // Marks the end of the hook: "a.added" ahead of "x.create" shows that add()
                 // returned to the caller before the new component was created.
                 calls.push_back("a.added");
             };
         },
         [](Host& h) { h.step(1.0 / 60); },
         {"a.create", "a.enable", "a.start", "a.added", "x.create", "x.enable", "x.start"}},
        {"attached from outside any moment is created and started at once",
         [](Scene& s) { s.world().child("A"); },
         [](Host& h) {
             h.find("A")->add<Probe>("x");
             // Here no moment is running, so create, enable and start all happen inside add() and
             // the marker comes last.
             calls.push_back("added");
         },
         {"x.create", "x.enable", "x.start", "added"}},
        {"attached under a hidden parent, enabled when shown",
         [](Scene& s) { s.canvas().child("Panel").setActive(false); },
         [](Host& h) {
             // Cell is active itself but hidden through Panel, so it is created and started at
             // once while its enable waits for the panel. Start can therefore come before the
             // first enable.
             h.find("Canvas/Panel")->child("Cell").add<Probe>("x");
             calls.push_back("shown");
             h.find("Canvas/Panel")->setActive(true);
         },
         {"x.create", "x.start", "shown", "x.enable"}},
        {"removed during onCreate of another gets nothing",
         [](Scene& s) {
             Host* host = &s.host();
             Element* b = &s.world().child("B");
             b->add<Probe>("b");
             // B was created before A; C comes after A and is never created.
             Probe& a = s.world().child("A").add<Probe>("a");
             Element* c = &s.world().child("C");
             c->add<Probe>("c");
             s.world().child("D").add<Probe>("d");
             // B has been created and enabled by now, so it loses only its start; the expected
             // list holds no "b.disable", so destroying an enabled element does not announce
             // itself that way. D shows that the pass carries on beyond the removed elements.
             a.onCreateHook = [host, b, c] {
                 host->destroy(*b);
                 host->destroy(*c);
             };
         },
         [](Host& h) { h.step(1.0 / 60); },
         {"b.create", "b.enable", "a.create", "a.enable", "d.create", "d.enable", "a.start",
          "d.start"}},
        {"removed during onStart of another is not started",
         [](Scene& s) {
             Host* host = &s.host();
             Probe& a = s.world().child("A").add<Probe>("a");
             Element* b = &s.world().child("B");
             b->add<Probe>("b");
             a.onStartHook = [host, b] { host->destroy(*b); };
         },
         {},
         {"a.create", "a.enable", "b.create", "b.enable", "a.start"}},
    };
    for (const EntryCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Each case gets its own host in place of the fixture's, so no scene or pending call
        // carries over. The shared list must be cleared here too, because SetUp runs once for the
        // whole table.
        Resources res{"/nonexistent"};
        RecordingAudio sound;
        Host h{res, sound};
        calls.clear();
        h.registerScene("S", tc.build);
        h.boot("S");
        if (tc.after) tc.after(h);
        EXPECT_EQ(calls, tc.expected);
    }
}

TEST_F(LifecycleTest, FixedTickRunsFiftyTimesASecondForActiveComponents) {
    Probe* active = nullptr;
    Probe* hidden = nullptr;
    host.registerScene("S", [&](Scene& s) {
        active = &s.world().child("A").add<Probe>("a");
        hidden = &s.world().child("H").add<Probe>("h");
        hidden->hideOnCreate = true;
    });
    host.boot("S");
    // Sixty frames of 1/60 s make one second, which holds 50 ticks of 0.02 s. A frame is shorter
    // than a tick here, so some frames run none; at 1/30 s a frame has to run one or two to reach
    // another 50.
    for (int i = 0; i < 60; ++i) host.step(1.0 / 60);
    EXPECT_EQ(active->ticks, 50);
    EXPECT_FLOAT_EQ(active->lastDt, 0.02f);
    EXPECT_EQ(hidden->ticks, 0);
    for (int i = 0; i < 30; ++i) host.step(1.0 / 30);  // the tick does not follow the frame rate
    EXPECT_EQ(active->ticks, 100);
}

// The first copy created claims the pointer, and a later one destroys its own element. The pointer
// does not own the component; it is valid only as long as that component's scene or element lives.
class Singleton : public Component {
public:
    static inline Singleton* instance = nullptr;
    std::string_view typeName() const override { return "Singleton"; }
    void onCreate() override {
        if (instance && instance != this) {
            host().destroy(element());
            return;
        }
        instance = this;
    }
    void onStart() override { calls.push_back("singleton.start"); }
    ~Singleton() override {
        // The check matters when a rejected copy is destroyed: clearing without it would wipe the
        // pointer to the copy that is still in use.
        if (instance == this) instance = nullptr;
    }
};

TEST_F(LifecycleTest, SecondCopyRemovesItselfAndInstanceEndsWithScene) {
    host.registerScene("S", [](Scene& s) {
        s.world().child("One").add<Singleton>();
        s.world().child("Two").add<Singleton>();
    });
    host.registerScene("Empty", [](Scene&) {});
    host.boot("S");
    ASSERT_NE(Singleton::instance, nullptr);
    EXPECT_EQ(&Singleton::instance->element(), host.find("World/One"));
    EXPECT_EQ(host.find("World/Two"), nullptr);
    // One entry means that the rejected copy was never started, even though it asked for its
    // removal from within its own onCreate.
    EXPECT_EQ(calls, std::vector<std::string>{"singleton.start"});
    host.loadScene("Empty");
    EXPECT_NE(Singleton::instance, nullptr);  // replaced only at the end of the frame
    host.step(1.0 / 60);
    EXPECT_EQ(Singleton::instance, nullptr);
    EXPECT_EQ(host.sceneName(), "Empty");
}

TEST_F(LifecycleTest, KeptElementsSurviveSceneChanges) {
    host.registerScene("S", [](Scene& s) { s.world().child("Music").add<Probe>("music"); });
    host.registerScene("T", [](Scene&) {});
    host.boot("S");
    host.keepAcrossScenes(*host.find("World/Music"));
    calls.clear();
    host.loadScene("T");
    host.step(1.0 / 60);
    ASSERT_NE(host.find("World/Music"), nullptr);
    // To a kept component the change is invisible: it is not disabled, enabled or created a second
    // time. The single disable below shows that it still receives calls under the new scene.
    EXPECT_TRUE(calls.empty());
    host.notifyPause(true);
    host.find("World/Music")->setActive(false);
    EXPECT_EQ(calls, std::vector<std::string>{"music.disable"});
}

TEST_F(LifecycleTest, DataErrorEndsTheOperationAndTheGameGoesOn) {
    std::vector<std::string> logged;
    setLogSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    host.registerScene("S", [](Scene& s) {
        s.world().child("Bad").add<Probe>("bad").onCreateHook = [] {
            throw DataError("CSV/Shop", 3, 2, "column \"id\" is text");
        };
        s.world().child("Good").add<Probe>("good");
    });
    host.boot("S");
    // The sink holds a reference to the local vector, so it must be reset before this test can
    // return, including through the ASSERT on the next line.
    setLogSink({});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "CSV/Shop:3:2: column \"id\" is text");
    // Only the failed call ends; the component still takes part in the later moments.
    EXPECT_EQ(calls, (std::vector<std::string>{"bad.create", "bad.enable", "good.create",
                                               "good.enable", "bad.start", "good.start"}));
}

TEST_F(LifecycleTest, OtherErrorsAreNotSwallowed) {
    host.registerScene("S", [](Scene& s) {
        s.world().child("Bad").add<Probe>("bad").onCreateHook = [] {
            throw std::logic_error("bug");
        };
    });
    // Only data errors are absorbed by the host; a logic error thrown in a component's onCreate
    // travels out through boot to the caller.
    EXPECT_THROW(host.boot("S"), std::logic_error);
}

}  // namespace
}  // namespace bellacove::engine
