// Interface layout rules that panels rely on: grids close up around hidden cells, and
// one-shot tweens play again each time their element is shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Component.h"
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
    float motionScale = 0;
    for (const auto& c : host.buildDrawList().commands) {
        if (auto* s = std::get_if<DrawSprite>(&c)) {
            (s->path == "UI/Card" ? card : child) = s->rect;
            // The size at rest goes with it, for the renderer to keep one raster.
            EXPECT_EQ(s->restSize, (s->path == "UI/Card" ? Vec2{400, 400} : Vec2{100, 100}));
        }
        if (auto* t = std::get_if<DrawText>(&c)) {
            fontPx = t->fontPx;
            motionScale = t->motionScale;
        }
    }
    ASSERT_TRUE(card && child);
    EXPECT_FLOAT_EQ(motionScale, card->w / 400);
    EXPECT_LT(card->w, 400);  // mid-pop
    EXPECT_FLOAT_EQ(child->x, card->x);
    EXPECT_FLOAT_EQ(child->y, card->y);
    EXPECT_FLOAT_EQ(child->w / 100, card->w / 400);
    EXPECT_FLOAT_EQ(fontPx / 40, card->w / 400);
}

TEST_F(LayoutTest, SlowTweensMoveInWholePixelsSoMostOfTheirFramesRepeat) {
    // A slow bob (the player's figure on the hub) or a small badge's pulse moves under a pixel
    // a frame: drawn where it is, every frame would differ; in whole pixels, the frames between
    // its steps draw the same, and the window keeps them.
    struct Case {
        Tween tween;
        float period, amplitude;
        Vec2 size;
        float RectF::*moves;  ///< what the tween changes: the top, or the width
        float swing;          ///< its reach each way from rest, in reference pixels
    };
    const Case cases[] = {
        {Tween::Bob, 2.6f, 5, {100, 166}, &RectF::y, 5},
        {Tween::Pulse, 1.3f, 1, {58, 58}, &RectF::w, 58 * 0.05f},
    };
    for (const Case& c : cases) {
        const std::string name = c.tween == Tween::Bob ? "Bob" : "Pulse";
        SCOPED_TRACE(name);
        Element& figure = host.find("Canvas")->child(name);
        figure.anchored(0.5f, 0.5f).sized(c.size.x, c.size.y).sprite().path = name;
        figure.animation() = {c.tween, true, 0, c.period, c.amplitude};
        host.layout();
        const float rest = figure.screenRect.*c.moves;
        auto drawn = [&] {
            for (const auto& d : host.buildDrawList().commands)
                if (auto* s = std::get_if<DrawSprite>(&d); s && s->path == name)
                    return s->rect.*c.moves;
            ADD_FAILURE() << name << " is not drawn";
            return 0.f;
        };
        const float reach = c.swing * host.canvasScale();
        float low = 0, high = 0, last = drawn();
        int changes = 0;
        const int frames = static_cast<int>(std::lround(c.period * 60));  // one cycle
        for (int i = 0; i < frames; ++i) {
            host.step(1.0 / 60);
            float now = drawn();
            float offset = now - rest;
            EXPECT_NEAR(offset, std::round(offset), 1e-3f) << "frame " << i;
            low = std::min(low, offset);
            high = std::max(high, offset);
            changes += now != last;
            last = now;
        }
        // The whole swing still shows, each pixel of it once each way.
        EXPECT_NEAR(low, -std::round(reach), 1);
        EXPECT_NEAR(high, std::round(reach), 1);
        EXPECT_LE(changes, 4 * std::round(reach) + 2);
        EXPECT_LT(changes, frames / 4);
    }
}

struct CreationCounter : Component {
    std::string_view typeName() const override { return "CreationCounter"; }
    void onCreate() override { ++created; }
    static inline int created = 0;
};

// What a renderer may rasterise before a scene shows: every picture of the next scene at its
// laid-out size, hidden panels included and shown ones first, without the scene's components
// hearing of it; and the live scene's, with what its components have set since.
TEST(ScenePicturesTest, ListsEveryPictureOfASceneBuiltApart) {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    host.setScreenSize({540, 960});  // half the reference: every size halves
    host.registerScene("Next", [](Scene& s) {
        s.canvasScaler().matchWidthOrHeight = 0;
        auto& panel = s.canvas().child("Panel");
        panel.sized(800, 600).sprite().path = "UI/Panel";
        panel.child("Icon").sized(100, 100).sprite().path = "UI/Icon";
        panel.child("Big").sized(150, 120).sprite().path = "UI/Icon";   // one raster serves both
        panel.child("Huge").sized(400, 400).sprite().path = "UI/Icon";  // too large: its own
        panel.setActive(false);
        s.canvas().child("Bg").stretched().sprite().path = "UI/Bg";
        s.canvas().child("Empty").sized(0, 0).sprite().path = "UI/Nothing";
        s.canvas().add<CreationCounter>();
    });
    host.registerScene("Here", [](Scene&) {});
    host.boot("Here");
    auto pictures = host.scenePictures("Next");
    EXPECT_EQ(CreationCounter::created, 0);
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].path, "UI/Bg");
    EXPECT_EQ(pictures[0].size, (Vec2{540, 960}));
    // Of the hidden ones, what more elements share comes first.
    EXPECT_EQ(pictures[1].path, "UI/Icon");
    EXPECT_EQ(pictures[1].size, (Vec2{75, 60}));
    EXPECT_EQ(pictures[2].path, "UI/Panel");
    EXPECT_EQ(pictures[2].size, (Vec2{400, 300}));
    EXPECT_EQ(pictures[3].path, "UI/Icon");
    EXPECT_EQ(pictures[3].size, (Vec2{200, 200}));
    EXPECT_TRUE(host.scenePictures("Nowhere").empty());

    // A scene that comes in hands its pictures to the preparer.
    std::vector<PictureRequest> handed;
    host.setPicturePreparer([&](std::vector<PictureRequest> p) { handed = std::move(p); });
    host.loadScene("Next");
    host.step(1.0 / 60);
    EXPECT_EQ(CreationCounter::created, 1);
    EXPECT_TRUE(handed.empty());  // not in the frame the scene came in, but the next
    host.step(1.0 / 60);
    EXPECT_EQ(handed.size(), 4u);
    host.find("Canvas/Bg")->sprite().path = "UI/Other";
    bool other = false;
    for (const auto& p : host.livePictures()) other = other || p.path == "UI/Other";
    EXPECT_TRUE(other);
}

// A scene built ahead of its change comes in as built, its components created only then,
// unless what builders read changed since or another scene comes in instead.
TEST(SceneAheadTest, ComesInAsBuiltWhileWhatItReadStands) {
    struct Case {
        const char* what;
        bool written;      ///< the stamp moves after the build
        const char* load;  ///< the scene that comes in
        int builds;        ///< builder runs of that scene in all
    };
    for (const Case& c :
         {Case{"as built", false, "Next", 1}, Case{"written since: built again", true, "Next", 2},
          Case{"another scene: built", false, "Other", 1}}) {
        SCOPED_TRACE(c.what);
        Resources resources{"/nonexistent"};
        RecordingAudio audio;
        Host host{resources, audio};
        std::map<std::string, int> builds;
        long long stamp = 0;
        host.setBuildStamp([&] { return stamp; });
        CreationCounter::created = 0;
        for (std::string name : {"Next", "Other"})
            host.registerScene(name, [&builds, name](Scene& s) {
                ++builds[name];
                s.canvas().child("Bg").stretched().sprite().path = "UI/" + name;
                s.canvas().add<CreationCounter>();
            });
        host.registerScene("Here", [](Scene&) {});
        host.boot("Here");
        ASSERT_TRUE(host.buildAhead("Next"));
        EXPECT_FALSE(host.buildAhead("Nowhere"));
        ASSERT_EQ(host.aheadPictures().size(), 1u);
        EXPECT_EQ(CreationCounter::created, 0);
        EXPECT_EQ(host.find("Canvas/Bg"), nullptr);  // not part of the live tree yet
        if (c.written) ++stamp;
        host.loadScene(c.load);
        host.step(1.0 / 60);
        EXPECT_EQ(host.sceneName(), c.load);
        EXPECT_EQ(builds[c.load], c.builds);
        EXPECT_EQ(CreationCounter::created, 1);
        ASSERT_NE(host.find("Canvas/Bg"), nullptr);
        EXPECT_EQ(host.find("Canvas/Bg")->sprite().path, std::string("UI/") + c.load);
        EXPECT_TRUE(host.aheadPictures().empty());  // dropped at the change, either way
    }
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

// An interface figure with a depth in the world is drawn among the world's pieces: behind the
// nearer ones, over the farther ones, and still under the rest of the interface; a press on a
// piece drawn over it reaches the piece, and a press on the figure's button where no piece
// covers it reaches the button.
TEST(CameraTest, AFigureWithADepthStandsAmongTheWorld) {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    host.setScreenSize({1080, 1920});
    host.registerScene("S", [](Scene& s) {
        s.canvasScaler().matchWidthOrHeight = 0;
        for (auto [name, z] : {std::pair{"Far", 20.f}, std::pair{"Near", 5.f}}) {
            auto& piece = s.world().child(name);
            piece.sized(2, 2).sprite().path = name;
            piece.transform().z = z;
            piece.receivesPointer = true;
        }
        auto& figure = s.canvas().child("Figure");
        figure.anchored(0.5f, 0.5f).sized(600, 600).sprite().path = "Figure";
        figure.child("Hat").anchored(0.5f, 0.5f).sized(100, 100).sprite().path = "Hat";
        figure.child("Badge").anchored(0, 0).sized(80, 80).button();
        s.canvas().child("Tray").sized(100, 100).sprite().path = "Tray";
    });
    host.boot("S");
    auto drawn = [&] {
        std::vector<std::string> paths;
        for (const auto& c : host.buildDrawList().commands)
            if (auto* d = std::get_if<DrawSprite>(&c)) paths.push_back(d->path);
        return paths;
    };
    using Paths = std::vector<std::string>;
    EXPECT_EQ(drawn(), (Paths{"Far", "Near", "Figure", "Hat", "Tray"}));

    Element& figure = *host.find("Canvas/Figure");
    figure.setDepthInWorld(10);
    EXPECT_EQ(drawn(), (Paths{"Far", "Figure", "Hat", "Near", "Tray"}));
    EXPECT_EQ(host.hitTest({540, 960}), host.find("World/Near"));
    const RectF badge = host.find("Canvas/Figure/Badge")->screenRect;
    EXPECT_EQ(host.hitTest(badge.center()), host.find("Canvas/Figure/Badge"));

    // With the world switched off the figure is drawn as interface again.
    host.scene()->camera().enabled = false;
    EXPECT_EQ(drawn(), (Paths{"Figure", "Hat", "Tray"}));
}

}  // namespace
}  // namespace bellacove::engine
