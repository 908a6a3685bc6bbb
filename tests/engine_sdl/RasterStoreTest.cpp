// Rasters kept on disk between runs: read back as they were saved, found only for the same
// picture, source and size, one kept a picture, and a broken file never read as a raster.

#include "engine/sdl/RasterStore.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SpriteCache.h"

namespace bellacove::engine::sdl {
namespace {

namespace fs = std::filesystem;

// A 12 x 8 raster with a different value in every pixel, the top row transparent.
SDL_Surface* pattern() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // The largest value is 7 * 4096 + 11 * 16 + 1 = 28849, which stays clear of the alpha byte,
    // and x * 16 never reaches 4096, so no two pixels are equal. The top row has zero alpha but
    // non-zero colour, so a round trip must keep the colour of transparent pixels too.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                (y == 0 ? 0u : 0xFF000000u) | static_cast<uint32_t>(y * 4096 + x * 16 + 1);
    return s;
}

// Rows are compared one by one over their w * 4 pixel bytes, since the two surfaces may have
// different pitches and the padding past a row means nothing. Both must hold 4-byte pixels; the
// formats themselves are not compared.
bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

std::vector<std::string> filesIn(const fs::path& dir) {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The names come in no particular order, so callers should count or search them.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename());
    return names;
}

// Owns the pattern surface and every surface that load() hands out. They are freed in the
// destructor's body, which runs before the members go, so SDL is still held by `libraries` at that
// point.
class RasterStoreTest : public ::testing::Test {
protected:
    ~RasterStoreTest() override {
        SDL_FreeSurface(surface);
        for (auto& r : loaded) SDL_FreeSurface(r.surface);
    }
    // Goes through the store and remembers each raster found, so that a test can drop the result
    // without freeing its surface. A test that calls store.load directly would have to free it
    // itself.
    std::optional<RasterStore::Raster> load(std::string_view picture, std::string_view source,
                                            int w, int h) {
        auto r = store.load(picture, source, w, h);
        if (r) loaded.push_back(*r);
        return r;
    }

    std::shared_ptr<SdlLibraries> libraries = SdlLibraries::acquire();
    test::TempContent dir;
    // Must stay below `dir`, whose path it is built from.
    RasterStore store{dir.root() / "rasters"};
    SDL_Surface* surface = pattern();
    // Shares `surface` and does not own it. The first box is the core and the second the ink: the
    // core ends at 1 + 8 = 9 of 12 columns and 2 + 5 = 7 of 8 rows, while the ink is everything
    // but the transparent top row. All the numbers fit the surface, which the broken-file cases
    // below rely on.
    RasterStore::Raster raster{surface, false, false, {1, 2, 8, 5}, {0, 1, 12, 7}};
    std::vector<RasterStore::Raster> loaded;
};

TEST_F(RasterStoreTest, ARasterReadsBackAsItWasSavedForTheSamePictureSourceAndSizeOnly) {
    ASSERT_TRUE(store.save("UI/Title", "<svg/>", 12, 8, raster));
    auto back = load("UI/Title", "<svg/>", 12, 8);
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(back->surface, surface));
    EXPECT_FALSE(back->opaque);
    EXPECT_FALSE(back->flat);
    EXPECT_EQ(back->core.x, 1);
    EXPECT_EQ(back->core.h, 5);
    EXPECT_EQ(back->ink.y, 1);
    EXPECT_EQ(back->ink.w, 12);
    // The request's size is the key, not the surface's: a flat veil's small raster serves a
    // full-screen request.
    RasterStore::Raster veil{surface, true, true, {0, 0, 12, 8}, {0, 0, 12, 8}};
    ASSERT_TRUE(store.save("UI/Veil", "<svg/>", 1080, 1920, veil));
    auto small = load("UI/Veil", "<svg/>", 1080, 1920);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->surface->w, 12);
    EXPECT_TRUE(small->opaque && small->flat);

    // The edited source is as long as the saved one, six characters, so its length alone cannot
    // tell them apart.
    EXPECT_FALSE(load("UI/Title", "<svg >", 12, 8)) << "an edited picture";
    EXPECT_FALSE(load("UI/Title", "<svg/>", 16, 8)) << "another size";
    // A store that turned the slash into an underscore to name its files would confuse these two
    // pictures.
    EXPECT_FALSE(load("UI_Title", "<svg/>", 12, 8)) << "a picture whose name reads the same";
    EXPECT_FALSE(RasterStore({}).load("UI/Title", "<svg/>", 12, 8)) << "no store";
    EXPECT_FALSE(RasterStore({}).save("UI/Title", "<svg/>", 12, 8, raster));
}

TEST_F(RasterStoreTest, APictureKeepsOneRasterAndOthersKeepTheirs) {
    ASSERT_TRUE(store.save("UI/Title", "<svg/>", 12, 8, raster));
    ASSERT_TRUE(store.save("UI/Other", "<svg/>", 12, 8, raster));
    ASSERT_TRUE(store.save("UI/Title", "<svg/>", 24, 16, raster));  // the window grew
    EXPECT_FALSE(load("UI/Title", "<svg/>", 12, 8));
    EXPECT_TRUE(load("UI/Title", "<svg/>", 24, 16));
    EXPECT_TRUE(load("UI/Other", "<svg/>", 12, 8));
    // Four saves for two pictures must end as two files: each save of a picture replaces its
    // earlier raster, whether the size or the source changed.
    ASSERT_TRUE(store.save("UI/Title", "<svg version='2'/>", 24, 16, raster));  // edited
    EXPECT_EQ(filesIn(store.dir()).size(), 2u) << "no part files left behind either";
}

TEST_F(RasterStoreTest, ABrokenFileIsNotFound) {
    ASSERT_TRUE(store.save("UI/Title", "<svg/>", 12, 8, raster));
    // The bytes below are written to the very path the lookup uses, so a miss comes from their
    // content and not from an absent file.
    const fs::path file = store.fileFor("UI/Title", "<svg/>", 12, 8);
    std::string whole;
    {
        std::ifstream in(file, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Offsets used below: the magic fills bytes 0 to 7, then come the format at 8, rasteriser at
    // 12, width at 16, height at 20, flags at 24, core at 28 and ink at 44. With 12 * 8 * 4 = 384
    // pixel bytes the file is 444 long. A change to the layout must be followed here and in the
    // cases.
    constexpr size_t kHeader = 60;  // magic, format, rasteriser, size, flags, two rectangles
    ASSERT_EQ(whole.size(), kHeader + 12 * 8 * 4);
    // Takes the bytes by value, so `whole` stays intact for the next case and calls can be nested
    // to change two fields.
    auto int32At = [](std::string bytes, size_t at, int32_t v) {
        std::memcpy(bytes.data() + at, &v, 4);
        return bytes;
    };
    // From "another kind of file" on, the cases keep the length at 444, so each has to be caught
    // by its field. The core case sets a width of 13 at x = 1, ending at 14 in a raster 12 wide.
    // The huge size multiplies to 2^40 pixels, which would wrap to 0 in 32 bits.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut inside the header", whole.substr(0, 20)},
        {"cut inside the pixels", whole.substr(0, whole.size() - 1)},
        {"longer than its pixels", whole + "x"},
        {"another kind of file", "PNG" + whole.substr(3)},
        {"another format", int32At(whole, 8, 99)},
        {"another rasteriser", int32At(whole, 12, 0)},
        {"a zero width", int32At(whole, 16, 0)},
        {"a negative height", int32At(whole, 20, -8)},
        {"a huge size", int32At(int32At(whole, 16, 1 << 20), 20, 1 << 20)},
        {"a core past the edge", int32At(whole, 28 + 8, 13)},
        {"an ink box at a negative place", int32At(whole, 44, -1)},
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the load reads the
        // finished file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(load("UI/Title", "<svg/>", 12, 8)) << c.what;
    }
    // A broken file is replaced by the next save.
    ASSERT_TRUE(store.save("UI/Title", "<svg/>", 12, 8, raster));
    EXPECT_TRUE(load("UI/Title", "<svg/>", 12, 8));
}

TEST(RasterStoreFolder, LivesInTheUsersCacheFolder) {
    // Copies the value, because the pointer from getenv may not survive a later setenv. An unset
    // variable stays distinct from an empty one, so it can be unset again afterwards.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto cacheHome = saved("XDG_CACHE_HOME"), home = saved("HOME");
    struct Case {
        std::optional<std::string> cacheHome, home;
        fs::path want;
    } cases[] = {
        {"/cache/home", "/home/player", "/cache/home/bellacove/rasters"},
        {"relative/cache", "/home/player", "/home/player/.cache/bellacove/rasters"},
        {std::nullopt, "/home/player", "/home/player/.cache/bellacove/rasters"},
        {std::nullopt, std::nullopt, ""},  // nowhere: nothing is kept
    };
    // Only an absolute XDG_CACHE_HOME is used; a relative one falls back to .cache under HOME, as
    // if it were unset. The checks are EXPECTs, which carry on after a failure, so the restoring
    // lines below are still reached.
    for (const Case& c : cases) {
        put("XDG_CACHE_HOME", c.cacheHome);
        put("HOME", c.home);
        EXPECT_EQ(RasterStore::defaultDir(), c.want) << c.cacheHome.value_or("(unset)");
    }
    put("XDG_CACHE_HOME", cacheHome);
    put("HOME", home);
}

// Through the sprite cache: a start's first frame kept, and read back at the next.
TEST(SpriteCacheOnDisk, TheNextStartReadsTheKeptRastersInsteadOfMakingThem) {
    auto libraries = SdlLibraries::acquire();
    test::TempContent content;
    content.write("UI/Card.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                  R"(<rect x="2" y="2" width="6" height="6" fill="#336699"/></svg>)");
    content.write("UI/Plain.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                  R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    Resources resources(content.root());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    const fs::path kept = content.root() / "kept";
    // Each call stands for one run of the program: a new cache with nothing in memory, so only the
    // `kept` folder carries over. The store is set before anything is prepared, and finishPrepared
    // waits for the two workers, so the counters are settled when `then` reads them.
    auto start = [&](std::function<void(SpriteCache&)> then) {
        SpriteCache cache(software, resources, SpriteCache::kMaxBytes, 2);
        cache.keepOnDisk(RasterStore(kept));
        cache.prepare({{"UI/Card", {200, 200}}}, SpriteCache::Keep::OnDisk);
        cache.prepare({{"UI/Plain", {100, 100}}});
        cache.finishPrepared();
        then(cache);
    };
    // Outlives the cache that filled it, so later only its numbers are compared, not its texture.
    SpriteCache::Found first;
    start([&](SpriteCache& cache) {
        EXPECT_EQ(cache.rasterised(), 2u);
        EXPECT_EQ(cache.restored(), 0u);
        first = cache.get("UI/Card", 200, 200);
    });
    EXPECT_EQ(filesIn(kept).size(), 1u) << "only what was asked to be kept";
    start([&](SpriteCache& cache) {
        // Plain was prepared without Keep::OnDisk, so it is made again at every start; Card is the
        // one restored.
        EXPECT_EQ(cache.rasterised(), 1u);
        EXPECT_EQ(cache.restored(), 1u);
        auto again = cache.get("UI/Card", 200, 200);
        ASSERT_NE(again.texture, nullptr);
        EXPECT_EQ(again.w, first.w);
        EXPECT_EQ(again.h, first.h);
        EXPECT_EQ(again.opaque, first.opaque);
        EXPECT_EQ(again.core.w, first.core.w);
        EXPECT_EQ(again.ink.x, first.ink.x);
        EXPECT_EQ(again.ink.w, first.ink.w);
    });
    // The picture edited: made again, not read.
    content.write("UI/Card.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                  R"(<rect width="10" height="10" fill="#336699"/></svg>)");
    start([&](SpriteCache& cache) {
        EXPECT_EQ(cache.restored(), 0u);
        // The old drawing left a margin of 2 units empty and the new one covers its whole canvas,
        // so `opaque` also shows which of them was used.
        EXPECT_TRUE(cache.get("UI/Card", 200, 200).opaque);
    });
    // The renderer draws into `target`, so it goes first; the caches using it ended inside
    // `start`.
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace bellacove::engine::sdl
