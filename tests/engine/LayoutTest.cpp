// Interface layout rules that panels rely on: grids close up around hidden cells, and
// one-shot tweens play again each time their element is shown.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bellacove::engine
