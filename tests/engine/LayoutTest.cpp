// Interface layout rules that panels rely on: grids close up around hidden cells, and
// one-shot tweens play again each time their element is shown.

#include <gtest/gtest.h>

#include <optional>
#include <variant>

#include "engine/Host.h"

namespace bellacove::engine {
namespace {

struct LayoutTest : ::testing::Test {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    void SetUp() override {
        host.setScreenSize({1080, 1920});
        host.registerScene("S", [](Scene& s) {
            s.canvasScaler().matchWidthOrHeight = 0;
            auto& list = s.canvas().child("List");
            list.anchored(0, 0).sized(600, 600);
            list.transform().pivot = {0, 0};
            list.grid() = {2, {100, 50}, {10, 5}, {20, 30}};
            for (const char* name : {"A", "B", "C"}) list.child(name).stretched();
            s.canvas().child("Bubble").animation() = {Tween::Pop, true, 0, 0.5f, 1};
        });
        host.boot("S");
    }
};

TEST_F(LayoutTest, GridPlacesShownChildrenInOrderAndClosesUp) {
    host.layout();
    EXPECT_EQ(host.find("Canvas/List/A")->screenRect, (RectF{20, 30, 100, 50}));
    EXPECT_EQ(host.find("Canvas/List/B")->screenRect, (RectF{130, 30, 100, 50}));
    EXPECT_EQ(host.find("Canvas/List/C")->screenRect, (RectF{20, 85, 100, 50}));
    host.find("Canvas/List/B")->setActive(false);
    host.step(1.0 / 60);
    EXPECT_EQ(host.find("Canvas/List/C")->screenRect, (RectF{130, 30, 100, 50}));
}

TEST_F(LayoutTest, OneShotTweensReplayWhenShown) {
    Element& bubble = *host.find("Canvas/Bubble");
    for (int i = 0; i < 60; ++i) host.step(1.0 / 60);
    EXPECT_GT(bubble.animationPart()->time, 0.9f);
    bubble.setActive(false);
    bubble.setActive(true);
    EXPECT_EQ(bubble.animationPart()->time, 0.f);
}

TEST_F(LayoutTest, APoppingCardCarriesItsChildrenWithIt) {
    // A card popping open scales its children about its own centre, so they stay on it.
    Element& bubble = *host.find("Canvas/Bubble");
    bubble.sized(400, 400).sprite().path = "UI/Card";
    auto& corner = bubble.child("Corner");
    corner.anchored(0, 0).sized(100, 100);
    corner.transform().pivot = {0, 0};
    corner.sprite().path = "UI/Corner";
    corner.text().text = "Hi";
    corner.text().fontSize = 40;
    bubble.setActive(false);
    bubble.setActive(true);  // the pop starts again
    std::optional<RectF> card, child;
    float fontPx = 0;
    for (const auto& c : host.buildDrawList().commands) {
        if (auto* s = std::get_if<DrawSprite>(&c)) (s->path == "UI/Card" ? card : child) = s->rect;
        if (auto* t = std::get_if<DrawText>(&c)) fontPx = t->fontPx;
    }
    ASSERT_TRUE(card && child);
    EXPECT_LT(card->w, 400);  // mid-pop
    EXPECT_FLOAT_EQ(child->x, card->x);
    EXPECT_FLOAT_EQ(child->y, card->y);
    EXPECT_FLOAT_EQ(child->w / 100, card->w / 400);
    EXPECT_FLOAT_EQ(fontPx / 40, card->w / 400);
}

// A camera switched off hides the world from the picture and from presses; the world's
// elements stay active, so nothing of theirs starts over when it is switched on again.
TEST(CameraTest, OffHidesTheWorldFromDrawingAndPresses) {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    host.setScreenSize({1080, 1920});
    host.registerScene("S", [](Scene& s) {
        auto& floor = s.world().child("Floor");
        floor.sized(4, 4).sprite().path = "Floor";
        floor.receivesPointer = true;
    });
    host.boot("S");
    auto worldSprites = [&] {
        int n = 0;
        for (const auto& c : host.buildDrawList().commands)
            n += std::holds_alternative<DrawSprite>(c);
        return n;
    };
    Element* floor = host.find("World/Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(worldSprites(), 1);
    EXPECT_EQ(host.hitTest({540, 960}), floor);

    host.scene()->camera().enabled = false;
    EXPECT_EQ(worldSprites(), 0);
    EXPECT_EQ(host.hitTest({540, 960}), nullptr);
    EXPECT_TRUE(floor->activeInTree());

    host.scene()->camera().enabled = true;
    EXPECT_EQ(worldSprites(), 1);
}

}  // namespace
}  // namespace bellacove::engine
