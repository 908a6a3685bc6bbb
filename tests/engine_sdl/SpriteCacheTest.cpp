// The sprite cache: one raster a picture through a tween, a byte budget spent on the most
// recently drawn, and pictures prepared on worker threads before their first draw.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SpriteCache.h"

namespace bellacove::engine::sdl {
namespace {

std::string square(const char* fill, const char* opacity = "1") {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)") +
           R"(<rect width="10" height="10" fill=")" + fill + R"(" fill-opacity=")" + opacity +
           R"("/><rect x="4" y="4" width="2" height="2" fill="#808080" fill-opacity=")" + opacity +
           R"("/></svg>)";
}

class SpriteCacheTest : public ::testing::Test {
protected:
    SpriteCacheTest() {
        content.write("UI/A.svg", square("#ff0000"));
        content.write("UI/B.svg", square("#00ff00"));
        content.write("UI/C.svg", square("#0000ff"));
        content.write("UI/Glass.svg", square("#ffffff", "0.5"));
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        software = SDL_CreateSoftwareRenderer(surface);
    }
    ~SpriteCacheTest() override {
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
    static constexpr size_t k100 = 104 * 104 * 4;  ///< a 100 px picture's raster (bucketed)

    std::shared_ptr<SdlLibraries> libraries = SdlLibraries::acquire();
    test::TempContent content;
    Resources resources{content.root()};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* software = nullptr;
};

TEST_F(SpriteCacheTest, APoppingSpriteKeepsTheRasterOfItsRestingSize) {
    SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 0);
    for (float scale : {0.6f, 0.75f, 0.9f, 1.1f, 1.15f, 1.05f, 1.f}) {
        auto found = cache.get("UI/A", 100 * scale, 100 * scale, {100, 100});
        ASSERT_NE(found.texture, nullptr);
    }
    EXPECT_EQ(cache.rasterised(), 1u);
    EXPECT_EQ(cache.textures(), 1u);
    // Drawn at rest a little smaller or larger, it is still the same raster; at half the size
    // or twice it, a raster of its own.
    cache.get("UI/A", 96, 96);
    cache.get("UI/A", 110, 110);
    EXPECT_EQ(cache.rasterised(), 1u);
    cache.get("UI/A", 40, 40);
    cache.get("UI/A", 240, 240);
    EXPECT_EQ(cache.rasterised(), 3u);
}

TEST_F(SpriteCacheTest, KeepsIdlePicturesWithinTheBudgetAndDropsTheLeastRecentlyDrawn) {
    SpriteCache cache(software, resources, 2 * k100, 0);
    cache.get("UI/A", 100, 100);
    cache.endFrame();
    cache.get("UI/B", 100, 100);
    cache.endFrame();
    // Idle for a long while, both stay: reopening a panel finds its pictures.
    for (int i = 0; i < 600; ++i) cache.endFrame();
    EXPECT_EQ(cache.textures(), 2u);
    cache.get("UI/A", 100, 100);  // A is now the more recent
    cache.endFrame();
    cache.get("UI/C", 100, 100);  // over the budget: B goes
    cache.endFrame();
    EXPECT_EQ(cache.textures(), 2u);
    EXPECT_LE(cache.bytes(), 2 * k100);
    size_t made = cache.rasterised();
    cache.get("UI/A", 100, 100);
    cache.get("UI/C", 100, 100);
    EXPECT_EQ(cache.rasterised(), made);
    cache.get("UI/B", 100, 100);
    EXPECT_EQ(cache.rasterised(), made + 1);
    // What one frame draws stays even over the budget.
    cache.get("UI/Glass", 100, 100);
    cache.endFrame();
    cache.get("UI/A", 100, 100);
    cache.get("UI/B", 100, 100);
    cache.get("UI/C", 100, 100);
    cache.endFrame();
    EXPECT_EQ(cache.textures(), 3u);
}

TEST_F(SpriteCacheTest, PreparedPicturesAreRasterisedOffTheMainThreadAndKnowIfTheyAreOpaque) {
    SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 2);
    cache.prepare(
        {{"UI/A", {100, 100}}, {"UI/Glass", {50, 50}}, {"UI/Nowhere", {10, 10}}, {"UI/B", {0, 0}}});
    cache.finishPrepared();
    EXPECT_EQ(cache.rasterised(), 2u);
    EXPECT_EQ(cache.textures(), 2u);
    auto a = cache.get("UI/A", 100, 100);
    auto glass = cache.get("UI/Glass", 50, 50);
    EXPECT_EQ(cache.rasterised(), 2u);  // nothing made on the drawing thread
    ASSERT_NE(a.texture, nullptr);
    ASSERT_NE(glass.texture, nullptr);
    EXPECT_TRUE(a.opaque);
    EXPECT_FALSE(glass.opaque);
    // Asked for again, nothing is queued twice; a draw before the workers finish waits for
    // the one that is on its way instead of making another.
    cache.prepare({{"UI/A", {100, 100}}, {"UI/C", {200, 200}}});
    EXPECT_NE(cache.get("UI/C", 200, 200).texture, nullptr);
    cache.finishPrepared();
    for (int i = 0; i < 3; ++i) cache.endFrame();
    EXPECT_EQ(cache.rasterised(), 3u);
    EXPECT_EQ(cache.textures(), 3u);
}

// The workers make only so many raster bytes at once; a picture larger than that is made on
// its own, and those queued beside it are made too.
TEST_F(SpriteCacheTest, APictureLargerThanWhatTheWorkersMakeAtOnceIsMadeWithTheRest) {
    constexpr float kSide = 1800;
    ASSERT_GT(size_t{1800} * 1800 * 4, SpriteCache::kRasterisingBytes);
    SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 2);
    cache.prepare({{"UI/B", {100, 100}}, {"UI/A", {kSide, kSide}}, {"UI/C", {100, 100}}});
    cache.hurry({{"UI/Glass", {kSide, kSide}}});
    cache.finishPrepared();
    EXPECT_EQ(cache.rasterised(), 4u);
    EXPECT_EQ(cache.textures(), 4u);
    EXPECT_EQ(cache.pendingBytes(), 0u);
}

// Rasters made and waiting for their upload count in what the workers make at once: a scene
// change's pictures wait for the frames that upload them instead of all being held at once.
TEST_F(SpriteCacheTest, WorkersMakeNoMoreWhileTheirRastersWaitForTheirUpload) {
    constexpr float kSide = 1000;  // 4 MB each: fewer than four fit what the workers make at once
    const size_t fit = SpriteCache::kRasterisingBytes / (size_t{1000} * 1000 * 4);
    ASSERT_GE(fit, 1u);
    ASSERT_LT(fit, 4u);
    SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 4);
    cache.prepare({{"UI/A", {kSide, kSide}},
                   {"UI/B", {kSide, kSide}},
                   {"UI/C", {kSide, kSide}},
                   {"UI/Glass", {kSide, kSide}}});
    for (int i = 0; i < 1000 && cache.rasterised() < fit; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(cache.rasterised(), fit);  // the rest wait for room
    // Uploads make room; taking what is finished first, waiting for the rest never locks.
    cache.endFrame();
    cache.finishPrepared();
    EXPECT_EQ(cache.rasterised(), 4u);
    EXPECT_EQ(cache.textures(), 4u);
    EXPECT_EQ(cache.pendingBytes(), 0u);
}

TEST_F(SpriteCacheTest, AFlatVeilIsASmallRasterStretched) {
    SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 0);
    // Shaped like the screen it covers, so its probe is not square.
    content.write("UI/Veil.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)"
                  R"(<rect width="1080" height="1920" fill="#3a2a35" opacity="0.55"/></svg>)");
    auto veil = cache.get("UI/Veil", 1080, 1920);
    ASSERT_NE(veil.texture, nullptr);
    EXPECT_LE(cache.bytes(), size_t{SpriteCache::kFlatProbe * SpriteCache::kFlatProbe * 4});
    EXPECT_EQ(cache.get("UI/Veil", 1080, 1920).texture, veil.texture);  // one raster serves it
    EXPECT_EQ(cache.rasterised(), 1u);
    cache.get("UI/A", 1000, 1000);  // not flat: its own size
    EXPECT_GE(cache.bytes(), size_t{1000 * 1000 * 4});

    // Nothing shows at the probe's size on these: they are drawn in full all the same.
    content.write("UI/Lips.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="1000">)"
                  R"(<rect x="290" y="400" width="20" height="8" fill="#e05070"/></svg>)");
    content.write("UI/Ruled.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)"
                  R"(<rect width="1000" height="1000" fill="#ffffff"/>)"
                  R"(<rect x="500" width="2" height="1000" fill="#000000"/></svg>)");
    for (const char* path : {"UI/Lips", "UI/Ruled"}) {
        size_t before = cache.bytes();
        ASSERT_NE(cache.get(path, 600, 1000).texture, nullptr) << path;
        EXPECT_GE(cache.bytes() - before, size_t{64 * 64 * 4}) << path;
    }
}

// A frame that needs several new pictures has the workers make them beside it, each once.
TEST_F(SpriteCacheTest, HurriedPicturesAreMadeOnceWhoeverGetsThereFirst) {
    SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 2);
    EXPECT_FALSE(cache.holds("UI/A", 100, 100));
    cache.hurry({{"UI/A", {100, 100}}, {"UI/B", {100, 100}}, {"UI/C", {200, 200}}});
    EXPECT_TRUE(cache.holds("UI/A", 100, 100));
    cache.hurry({{"UI/A", {100, 100}}, {"UI/C", {200, 200}}});  // on their way already
    for (const char* path : {"UI/A", "UI/B"}) EXPECT_NE(cache.get(path, 100, 100).texture, nullptr);
    EXPECT_NE(cache.get("UI/C", 200, 200).texture, nullptr);
    cache.finishPrepared();
    cache.endFrame();
    EXPECT_EQ(cache.rasterised(), 3u);
    EXPECT_EQ(cache.textures(), 3u);
}

TEST_F(SpriteCacheTest, PreparingStopsAtTheBudgetBesideWhatIsDrawnAndWhatIsOnItsWay) {
    SpriteCache cache(software, resources, 2 * k100, 2);
    cache.get("UI/A", 100, 100);  // drawn now: its room is kept
    cache.prepare({{"UI/B", {100, 100}}, {"UI/C", {100, 100}}});
    EXPECT_EQ(cache.pendingBytes(), k100);  // one picture's room is left
    cache.prepare({{"UI/C", {100, 100}}});  // and it is taken by the one on its way
    EXPECT_EQ(cache.pendingBytes(), k100);
    cache.finishPrepared();
    EXPECT_EQ(cache.pendingBytes(), 0u);
    EXPECT_EQ(cache.rasterised(), 2u);
    EXPECT_EQ(cache.bytes(), 2 * k100);
    // A raster on its way counts against what is held: an idle one goes to make room for it.
    for (int i = 0; i < 3; ++i) cache.endFrame();
    cache.prepare({{"UI/Glass", {100, 100}}});
    EXPECT_EQ(cache.pendingBytes(), k100);
    cache.endFrame();
    EXPECT_LE(cache.bytes() + cache.pendingBytes(), cache.maxBytes());
    cache.finishPrepared();
    EXPECT_LE(cache.bytes(), cache.maxBytes());
    EXPECT_NE(cache.get("UI/Glass", 100, 100).texture, nullptr);
    EXPECT_EQ(cache.rasterised(), 3u);
}

TEST_F(SpriteCacheTest, ANewRasterMakesRoomFirstTakingWhatIsOnlyAskedForBeforeWhatIsDrawn) {
    SpriteCache cache(software, resources, 2 * k100, 1);
    cache.get("UI/A", 100, 100);
    cache.get("UI/B", 100, 100);
    cache.endFrame();
    cache.endFrame();
    cache.prepare({{"UI/A", {100, 100}}});  // held: counts as just used, but is not drawn
    cache.get("UI/B", 100, 100);
    cache.get("UI/C", 100, 100);  // no room: A goes before C is made, B stays
    EXPECT_EQ(cache.textures(), 2u);
    EXPECT_LE(cache.bytes(), cache.maxBytes());
    size_t made = cache.rasterised();
    cache.get("UI/B", 100, 100);
    cache.get("UI/C", 100, 100);
    EXPECT_EQ(cache.rasterised(), made);
}

// While a frame's time for pictures is budgeted the drawing thread makes no raster: a large
// picture is drawn from its stand-in until the workers' raster is uploaded, over frames.
TEST_F(SpriteCacheTest, ABudgetedFrameDrawsAStandInUntilTheWorkersRasterIsUploaded) {
    constexpr float kSide = 1000;
    SpriteCache cache(software, resources, size_t{6} << 20, 2);
    cache.setFrameBudget(6);
    int madeHere = 0;
    // Frames until the picture is drawn from a raster of its own size; what each drew first.
    auto framesUntilSharp = [&](const char* path, std::vector<int>* widths = nullptr) {
        for (int frame = 0; frame < 2000; ++frame) {
            cache.resetCost();
            auto found = cache.get(path, kSide, kSide);
            madeHere += cache.cost().made;
            if (widths) widths->push_back(found.texture ? found.w : 0);
            cache.endFrame();
            if (found.texture && found.w >= kSide) return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    };
    cache.prepare({{"UI/A", {kSide, kSide}}});
    cache.finishPrepared();
    EXPECT_EQ(cache.textures(), 2u);  // the picture and its stand-in
    EXPECT_EQ(framesUntilSharp("UI/A"), 0);
    // B was never prepared: its stand-in is made first and drawn until its raster comes (a
    // card covers what lies below it from its first frames), and then A's raster is idle
    // and over the budget, so it goes; its stand-in stays.
    std::vector<int> b;
    EXPECT_GT(framesUntilSharp("UI/B", &b), 0);
    auto firstDrawn = std::find_if(b.begin(), b.end(), [](int w) { return w > 0; });
    ASSERT_NE(firstDrawn, b.end());
    EXPECT_LE(*firstDrawn, kSide / SpriteCache::kStandInDivisor + SpriteCache::kBucket);
    for (int i = 0; i < 2; ++i) cache.endFrame();
    EXPECT_LE(cache.bytes(), cache.maxBytes());
    std::vector<int> a;
    EXPECT_GT(framesUntilSharp("UI/A", &a), 0);
    EXPECT_GT(a.front(), 0);  // the stand-in, at once
    EXPECT_LE(a.front(), kSide / SpriteCache::kStandInDivisor + SpriteCache::kBucket);
    EXPECT_LE(madeHere, 1);  // at most B's small stand-in, when no worker took it; no raster
    // Without a budget the frame makes what it draws, as screenshots need.
    cache.setFrameBudget(0);
    cache.resetCost();
    EXPECT_NE(cache.get("UI/C", kSide, kSide).texture, nullptr);
    EXPECT_EQ(cache.cost().made, 1);
}

}  // namespace
}  // namespace bellacove::engine::sdl
