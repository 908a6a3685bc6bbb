// What a frame step keeps between frames: the tree-order list of components it calls (rebuilt
// whenever the tree changes) and the layout of the shown elements.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DataError.h"
#include "engine/Host.h"

namespace bellacove::engine {
namespace {

std::vector<std::string> updates;

class Counter : public Component {
public:
    explicit Counter(std::string id) : id_(std::move(id)) {}
    std::string_view typeName() const override { return "Counter"; }
    void onUpdate(float) override {
        updates.push_back(id_);
        if (onUpdateHook) onUpdateHook();
    }
    std::function<void()> onUpdateHook;

private:
    std::string id_;
};

struct FrameStepTest : ::testing::Test {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    void SetUp() override { updates.clear(); }
    std::vector<std::string> frame() {
        updates.clear();
        host.step(1.0 / 60);
        return updates;
    }
};

TEST_F(FrameStepTest, ComponentsAddedOrDestroyedDuringAFrameChangeTheNextFramesCalls) {
    Counter* a = nullptr;
    host.registerScene("S", [&](Scene& s) {
        a = &s.world().child("A").add<Counter>("a");
        s.world().child("B").add<Counter>("b");
    });
    host.boot("S");
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));

    // Added while the frame's pass runs: not in this pass, in tree order from the next one.
    a->onUpdateHook = [&] {
        a->onUpdateHook = nullptr;
        host.find("World/A")->child("Child").add<Counter>("a.child");
        host.find("World")->child("C").add<Counter>("c");
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "a.child", "b", "c"}));

    // Destroyed during the frame: no more calls, and nothing touches the freed components.
    a->onUpdateHook = [&] { host.destroy(*host.find("World/B")); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "a.child", "c"}));
    a->onUpdateHook = nullptr;
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "a.child", "c"}));

    // Hidden ones are skipped without rebuilding anything; shown again, they are back.
    host.find("World/A")->setActive(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"c"}));
    host.find("World/A")->setActive(true);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "a.child", "c"}));
}

TEST_F(FrameStepTest, SceneChangesAndKeptElementsChangeTheCalls) {
    host.registerScene("S", [](Scene& s) {
        s.world().child("Music").add<Counter>("music");
        s.world().child("Old").add<Counter>("old");
    });
    host.registerScene("T", [](Scene& s) { s.world().child("New").add<Counter>("new"); });
    host.boot("S");
    EXPECT_EQ(frame(), (std::vector<std::string>{"music", "old"}));
    host.keepAcrossScenes(*host.find("World/Music"));
    EXPECT_EQ(frame(), (std::vector<std::string>{"music", "old"}));  // kept ones come first
    host.loadScene("T");
    EXPECT_EQ(frame(), (std::vector<std::string>{"music", "old"}));  // replaced at the frame's end
    EXPECT_EQ(frame(), (std::vector<std::string>{"music", "new"}));
}

TEST_F(FrameStepTest, ElementsShownDuringAFrameAreLaidOutByItsEnd) {
    Counter* c = nullptr;
    host.registerScene("S", [&](Scene& s) {
        c = &s.world().child("Driver").add<Counter>("driver");
        auto& panel = s.canvas().child("Panel");
        panel.sized(200, 100);
        panel.setActive(false);
    });
    host.boot("S");
    frame();
    Element& panel = *host.find("Canvas/Panel");
    c->onUpdateHook = [&] {
        c->onUpdateHook = nullptr;
        panel.at(100, 0);
        panel.setActive(true);
    };
    frame();
    EXPECT_EQ(panel.screenRect, (RectF{540, 910, 200, 100}));

    // A shown element follows its transform at every step.
    panel.at(0, 50);
    frame();
    EXPECT_EQ(panel.screenRect, (RectF{440, 960, 200, 100}));

    // A hidden one keeps its last rectangle until a full layout.
    panel.setActive(false);
    panel.at(0, 0);
    frame();
    EXPECT_EQ(panel.screenRect, (RectF{440, 960, 200, 100}));
    host.layout();
    EXPECT_EQ(panel.screenRect, (RectF{440, 910, 200, 100}));
}

TEST_F(FrameStepTest, ActionScopeWrapsEachOutermostCallIntoTheGameOnce) {
    std::vector<std::string> calls;
    host.setActionScope({[&] { calls.push_back("begin"); }, [&] { calls.push_back("end"); }});
    Counter* a = nullptr;
    host.registerScene("S", [&](Scene& s) { a = &s.world().child("A").add<Counter>("a"); });
    host.boot("S");
    calls.clear();
    // A nested guard joins the call around it; a data error still ends the scope.
    a->onUpdateHook = [&] {
        calls.push_back("update");
        host.guard([&] { calls.push_back("nested"); });
        throw DataError("CSV/Dress", 2, 3, "broken");
    };
    frame();
    // The frame's other calls (ticks, the sequences) have scopes of their own around nothing.
    std::string joined;
    for (const auto& c : calls) joined += c + " ";
    for (size_t at; (at = joined.find("begin end ")) != std::string::npos;) joined.erase(at, 10);
    EXPECT_EQ(joined, "begin update nested end ");
}

}  // namespace
}  // namespace bellacove::engine
