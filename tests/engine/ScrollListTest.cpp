// Scrolling lists: clipping in the draw list and in hit tests, tap against scroll, momentum and
// the spring back, the wheel, reveal, drags that start on a piece inside a list, pointer capture
// and the coordinate conversions scripts use instead of their own anchor maths.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Host.h"
#include "engine/ScrollList.h"

namespace bellacove::engine {
namespace {

constexpr double kFrame = 1.0 / 60;

class DragProbe : public Component {
public:
    std::string_view typeName() const override { return "DragProbe"; }
    void onPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void onPointerDrag(const PointerEvent& e) override {
        events.push_back("drag");
        last = e.screen;
    }
    void onPointerUp(const PointerEvent& e) override {
        events.push_back("up");
        last = e.screen;
    }
    std::vector<std::string> events;
    Vec2 last;
};

// A vertical list 400 px tall at (100, 100) with 10 rows of 100 px, each a button; the canvas
// is at 1:1 scale.
struct ScrollListTest : ::testing::Test {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    std::vector<int> pressed;
    void SetUp() override {
        host.setScreenSize({1080, 1920});
        host.registerScene("S", [this](Scene& s) {
            auto& view = s.canvas().child("List");
            view.anchored(0, 0).at(100, 100).sized(600, 400);
            view.transform().pivot = {0, 0};
            view.scroll();
            auto& content = view.child("Content");
            content.transform().anchorMin = {0, 0};
            content.transform().anchorMax = {1, 0};
            content.transform().pivot = {0.5f, 0};
            content.grid() = {1, {600, 100}, {0, 0}, {0, 0}};
            for (int i = 0; i < 10; ++i) {
                auto& row = content.child("Row" + std::to_string(i));
                row.stretched();
                row.sprite().path = "UI/Row";
                row.button().onPress = [this, i] { pressed.push_back(i); };
            }
            auto& piece = content.find("Row3")->child("Piece");
            piece.anchored(0.5f, 0.5f).sized(80, 80);
            piece.draggable = true;
            piece.receivesPointer = true;
            piece.add<DragProbe>();
        });
        host.boot("S");
        host.step(kFrame);
    }
    Element& list() { return *host.find("Canvas/List"); }
    Element& row(int i) { return *host.find("Canvas/List/Content/Row" + std::to_string(i)); }
    /// Presses at `from`, moves to `to` over `steps` frames, rests `rest` frames, lets go.
    void drag(Vec2 from, Vec2 to, int steps, int rest = 0) {
        host.pointerDown(from);
        host.step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            float k = static_cast<float>(i) / static_cast<float>(steps);
            host.pointerMove(from + (to - from) * k);
            host.step(kFrame);
        }
        for (int i = 0; i < rest; ++i) host.step(kFrame);
        host.pointerUp(to);
        host.step(kFrame);
    }
    std::vector<std::string> drawnSprites() {
        std::vector<std::string> out;
        for (const auto& c : host.buildDrawList().commands)
            if (auto* s = std::get_if<DrawSprite>(&c)) out.push_back(s->path);
        return out;
    }
};

TEST_F(ScrollListTest, ClipsWhatLiesOutsideAndCullsRowsOutOfView) {
    DrawList frame = host.buildDrawList();
    int rows = 0;
    for (const auto& c : frame.commands) {
        auto* s = std::get_if<DrawSprite>(&c);
        if (!s || s->path != "UI/Row") continue;
        ++rows;
        ASSERT_TRUE(s->clip.has_value());
        EXPECT_EQ(*s->clip, (RectF{100, 100, 600, 400}));
    }
    EXPECT_EQ(rows, 4);  // rows 4 to 9 cost a bound check, no command
    EXPECT_FLOAT_EQ(maxScrollOffset(list()), 600);

    // Out of view is not pressable, and a press there does not reach it.
    auto pressable = host.pressableElements();
    EXPECT_EQ(std::count(pressable.begin(), pressable.end(), &row(3)), 1);
    EXPECT_EQ(std::count(pressable.begin(), pressable.end(), &row(5)), 0);
    EXPECT_EQ(host.hitTest({300, 650}), nullptr);  // where row 5 is laid out, below the list

    // By code: half a row on, the first row is cut at the top and row 4 shows.
    setScrollOffset(list(), 150);
    host.layout();
    EXPECT_EQ(host.hitTest({300, 120}), &row(1));
    rows = 0;
    for (const auto& path : drawnSprites()) rows += path == "UI/Row";
    EXPECT_EQ(rows, 5);
}

TEST_F(ScrollListTest, ATapPressesAndAScrollDoesNot) {
    drag({300, 250}, {305, 244}, 2);  // within the slop: a tap on row 1
    EXPECT_EQ(pressed, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(scrollOffset(list()), 0);

    drag({300, 450}, {300, 250}, 4, 10);  // a scroll that starts on row 3's button
    EXPECT_EQ(pressed, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(scrollOffset(list()), 200);  // the list followed the finger from the start
}

TEST_F(ScrollListTest, MomentumCarriesOnThenStopsAndEndsSpringBack) {
    drag({300, 480}, {300, 280}, 4);  // a flick: 200 px in 4 frames
    float released = scrollOffset(list());
    for (int i = 0; i < 6; ++i) host.step(kFrame);
    EXPECT_GT(scrollOffset(list()), released + 50);
    for (int i = 0; i < 600; ++i) host.step(kFrame);
    EXPECT_EQ(list().scrollPart()->velocity, 0);
    EXPECT_LE(scrollOffset(list()), maxScrollOffset(list()));

    // Pulled past the start, it follows at half pace and springs back to rest at 0.
    setScrollOffset(list(), 0);
    host.step(kFrame);
    drag({300, 150}, {300, 350}, 20);
    EXPECT_LT(scrollOffset(list()), -50);
    EXPECT_GT(scrollOffset(list()), -150);
    for (int i = 0; i < 120; ++i) host.step(kFrame);
    EXPECT_FLOAT_EQ(scrollOffset(list()), 0);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(ScrollListTest, WheelAndRevealMoveWithinTheEnds) {
    host.pointerWheel({300, 300}, {0, -1});  // towards the end
    host.step(kFrame);
    EXPECT_FLOAT_EQ(scrollOffset(list()), Host::kWheelStep);
    for (int i = 0; i < 10; ++i) host.pointerWheel({300, 300}, {0, -1});
    host.step(kFrame);
    EXPECT_FLOAT_EQ(scrollOffset(list()), 600);
    host.pointerWheel({800, 300}, {0, 1});  // not over the list
    host.step(kFrame);
    EXPECT_FLOAT_EQ(scrollOffset(list()), 600);

    EXPECT_TRUE(host.reveal(row(0)));
    EXPECT_FLOAT_EQ(scrollOffset(list()), 0);
    EXPECT_TRUE(host.reveal(row(9)));
    EXPECT_FLOAT_EQ(scrollOffset(list()), 600);
    EXPECT_TRUE(host.reveal(row(7)));  // already in view: nothing moves
    EXPECT_FLOAT_EQ(scrollOffset(list()), 600);
}

TEST_F(ScrollListTest, ADragOnAPieceGoesToThePieceOrTheListByItsFirstDirection) {
    auto& probe = *host.find("Canvas/List/Content/Row3/Piece")->get<DragProbe>();
    drag({400, 450}, {400, 350}, 4, 10);  // along the list: the list scrolls
    EXPECT_FLOAT_EQ(scrollOffset(list()), 100);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"down", "up"}));

    probe.events.clear();
    host.layout();
    // Across the list: the piece holds the pointer, also far outside its own rectangle.
    drag({400, 350}, {1000, 400}, 4);
    EXPECT_FLOAT_EQ(scrollOffset(list()), 100);
    ASSERT_GE(probe.events.size(), 3u);
    EXPECT_EQ(probe.events.front(), "down");
    EXPECT_EQ(probe.events[1], "drag");
    EXPECT_EQ(probe.events.back(), "up");
    EXPECT_EQ(probe.last, (Vec2{1000, 400}));
}

TEST_F(ScrollListTest, PositionAtPutsThePivotUnderTheFinger) {
    host.setScreenSize({540, 960});  // half scale
    Element& piece = *host.find("Canvas/List/Content/Row3/Piece");
    host.layout();
    piece.transform().position = host.positionAt(piece, {200, 130});
    host.layout();
    EXPECT_NEAR(piece.screenRect.center().x, 200, 0.01);
    EXPECT_NEAR(piece.screenRect.center().y, 130, 0.01);
    Vec2 local = host.screenToLocal(piece, {200, 130});
    EXPECT_NEAR(local.x, 40, 0.01);  // the middle of an 80 px piece, in reference px
    EXPECT_NEAR(local.y, 40, 0.01);
    EXPECT_EQ(host.screenToCanvas({540, 960}), (Vec2{1080, 1920}));
}

}  // namespace
}  // namespace bellacove::engine
