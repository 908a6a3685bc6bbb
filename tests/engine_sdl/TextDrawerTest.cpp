// Text through the software renderer: every script of the fallback chain draws, text never
// leaves its rectangle, and no string can break the drawer.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/RichText.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextLayout.h"

namespace bellacove::engine::sdl {
namespace {

using test::countPixels;
using test::Rgba;

constexpr Color kBackground{0, 0, 0, 1};

bool lit(Rgba p) {
    return p.r > 40 || p.g > 40 || p.b > 40;
}
bool reddish(Rgba p) {
    return p.r > 120 && p.g < 60 && p.b < 60;
}

DrawText textCommand(std::vector<TextRun> runs, RectF rect, float px, Align align = Align::Center,
                     bool wrap = true, bool shrink = true, Color outline = {0, 0, 0, 0}) {
    return DrawText{std::move(runs), rect, px,           align, wrap, shrink, false,
                    outline,         1,    std::nullopt, "en",  0,    {},     nullptr};
}

class TextDrawerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = std::make_shared<FontSet>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    void draw(std::vector<DrawCommand> commands) {
        renderer.render(DrawList{400, 300, kBackground, std::move(commands)});
    }

    static inline std::shared_ptr<FontSet> fonts;
    test::TempContent content;
    Resources resources{content.root()};
    HeadlessRenderer renderer{resources, 400, 300, fonts};
};

TEST_F(TextDrawerTest, EveryScriptDrawsInsideItsRectOnly) {
    struct Case {
        const char* script;
        const char* text;
    };
    for (Case c : {Case{"Latin", "Bellacove boutique"}, Case{"Hangul", "안녕하세요 손님"},
                   Case{"Kana", "ひらがな カタカナ"}, Case{"Han", "漢字中文"}}) {
        SDL_Rect rect{60, 50, 240, 60};
        draw({textCommand({{c.text, Color{1, 0, 0, 1}}}, RectF{60, 50, 240, 60}, 36)});
        const SDL_Surface* s = renderer.surface();
        EXPECT_GT(countPixels(s, rect, true, reddish), 60) << c.script;
        EXPECT_EQ(countPixels(s, rect, false, lit), 0) << c.script;
    }
}

// Literal tag fragments, controls, emoji, broken UTF-8 and mixed scripts, 10,000 characters.
std::string hostileText() {
    const std::string pieces[] = {"<color=#FF0000>red ",
                                  "</color>",
                                  "<color=#12>",
                                  "<color",
                                  "\x01\x07\t\r\n",
                                  "\xF0\x9F\x98\x80 ",
                                  "\xE2\x80\x8D",
                                  "\xFF\xFE",
                                  "한국어 ",
                                  "にほんご",
                                  "汉字",
                                  "word ",
                                  "\xCC\x81"};
    std::string text;
    for (size_t i = 0; text.size() < 24000; ++i) text += pieces[i * 7 % std::size(pieces)];
    return text;
}

size_t codePoints(const std::string& s) {
    return std::count_if(s.begin(), s.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The colour emoji face has one bitmap strike; its pictures are scaled to the text's size,
// so a name with emoji shrinks to fit like any other.
TEST_F(TextDrawerTest, EmojiTakeTheTextsSize) {
    for (float px : {16.f, 48.f}) {
        DrawText t = textCommand({{"👗👗", Color{1, 1, 1, 1}}}, RectF{0, 0, 400, 300}, px,
                                 Align::Center, true, false);
        TextLayout layout = renderer.sdlRenderer().text().layoutOf(t);
        EXPECT_GE(layout.width(), px) << px;
        EXPECT_LE(layout.width(), 3 * px) << px;
        EXPECT_LE(layout.height(), 2 * px) << px;
    }
}

TEST_F(TextDrawerTest, HostileLongTextStaysInsideItsRect) {
    const std::string text = hostileText();
    ASSERT_GE(codePoints(plainText(text)), 10000u);
    auto runs = parseRichText(text, Color{1, 1, 1, 1});
    struct Case {
        bool wrap, shrink;
        Align align;
        Color outline;
    };
    for (Case c : {Case{true, true, Align::Center, {0, 0, 0, 0}},
                   Case{false, false, Align::TopLeft, {0, 0, 0, 0}},
                   Case{true, false, Align::BottomRight, {0, 0, 1, 1}},
                   Case{false, true, Align::Left, {1, 0, 0, 1}}}) {
        SDL_Rect rect{30, 40, 240, 160};
        draw(
            {textCommand(runs, RectF{30, 40, 240, 160}, 40, c.align, c.wrap, c.shrink, c.outline)});
        const SDL_Surface* s = renderer.surface();
        EXPECT_GT(countPixels(s, rect, true, lit), 100)
            << "wrap " << c.wrap << " shrink " << c.shrink;
        EXPECT_EQ(countPixels(s, rect, false, lit), 0)
            << "wrap " << c.wrap << " shrink " << c.shrink;
    }
}

TEST_F(TextDrawerTest, OutlineAndRunColoursShowAndOpacityFades) {
    std::vector<TextRun> runs{{"Red ", Color{1, 0, 0, 1}}, {"Green", Color{0, 1, 0, 1}}};
    SDL_Rect rect{20, 20, 360, 120};
    draw({textCommand(runs, RectF{20, 20, 360, 120}, 64, Align::Center, true, true,
                      Color{0, 0, 1, 1})});
    const SDL_Surface* s = renderer.surface();
    EXPECT_GT(countPixels(s, rect, true, reddish), 50);
    EXPECT_GT(countPixels(s, rect, true, [](Rgba p) { return p.g > 200 && p.r < 60; }), 50);
    EXPECT_GT(countPixels(s, rect, true, [](Rgba p) { return p.b > 200 && p.r < 60 && p.g < 60; }),
              50);
    EXPECT_EQ(countPixels(s, rect, false, lit), 0);

    DrawText faded = textCommand(runs, RectF{20, 20, 360, 120}, 64);
    faded.opacity = 0.25f;
    draw({faded});
    EXPECT_EQ(
        countPixels(renderer.surface(), rect, true, [](Rgba p) { return p.r > 80 || p.g > 80; }),
        0);
    EXPECT_GT(countPixels(renderer.surface(), rect, true, lit), 50);
}

TEST_F(TextDrawerTest, StaticTextIsComposedOnceAndTheCacheIsCapped) {
    TextDrawer& cache = renderer.sdlRenderer().text();
    for (float x : {10.f, 10.5f, 30.f}) {
        DrawText t = textCommand({{"Same words", Color::white()}}, RectF{x, 10, 200, 40}, 24);
        t.opacity = x / 30;
        draw({t});
    }
    EXPECT_EQ(cache.cachedTextures(), 1u);
    // A label on a popping card: every frame's size is the one texture stretched, and its
    // ink stays inside the rectangle as drawn.
    for (float k : {0.6f, 0.8f, 1.1f, 1.f}) {
        DrawText t =
            textCommand({{"Same words", Color::white()}}, RectF{10, 10, 200 * k, 40 * k}, 24 * k);
        t.motionScale = k;
        draw({t});
        SDL_Rect drawn{9, 9, static_cast<int>(200 * k) + 3, static_cast<int>(40 * k) + 3};
        auto lit = [](Rgba p) { return p.r > 80; };
        EXPECT_EQ(countPixels(renderer.surface(), drawn, false, lit), 0) << k;
        EXPECT_GT(countPixels(renderer.surface(), drawn, true, lit), 20) << k;
    }
    EXPECT_EQ(cache.cachedTextures(), 1u);
    for (size_t i = 0; i < TextDrawer::kMaxEntries + 20; ++i)
        draw({textCommand({{std::to_string(i), Color::white()}}, RectF{10, 10, 100, 30}, 20)});
    EXPECT_EQ(cache.cachedTextures(), TextDrawer::kMaxEntries);
}

TEST_F(TextDrawerTest, APreparedTextDrawsAsOneComposedOnTheDrawingThread) {
    DrawText outlined = textCommand({{"~ boutique ~", Color{1, 0, 0, 1}}}, RectF{20, 20, 360, 100},
                                    48, Align::Center, true, true, Color::white());
    DrawText popping = textCommand({{"Pop", Color::white()}}, RectF{20, 150, 160, 40}, 24);
    popping.motionScale = 0.8f;
    popping.rect.w *= 0.8f;
    popping.rect.h *= 0.8f;
    popping.fontPx *= 0.8f;
    const DrawList frame{400, 300, kBackground, {outlined, popping}};
    renderer.render(frame);
    const SDL_Surface* s = renderer.surface();
    std::vector<uint8_t> plain(static_cast<const uint8_t*>(s->pixels),
                               static_cast<const uint8_t*>(s->pixels) + s->pitch * s->h);

    HeadlessRenderer prepared(resources, 400, 300, fonts);
    TextDrawer& text = prepared.sdlRenderer().text();
    text.prepare(prepared.sdlRenderer().textsAsDrawn(frame));
    // Asked while the thread composes, the drawer waits for it rather than share the fonts.
    EXPECT_GT(text.layoutOf(outlined).px(), 0);
    prepared.render(frame);
    EXPECT_EQ(text.cachedTextures(), 2u);
    const SDL_Surface* p = prepared.surface();
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), static_cast<const uint8_t*>(p->pixels)));
    // Prepared and never drawn: freed with the drawer.
    text.prepare({textCommand({{"Never shown", Color::white()}}, RectF{0, 0, 200, 40}, 20)});
}

// A budgeted frame has its new texts composed on the drawer's thread and waits for them only
// while its time lasts: each comes in a later frame whole, exactly as an unbudgeted frame draws it,
// and what is composed already is drawn in every frame.
TEST_F(TextDrawerTest, ABudgetedFrameShowsEachNewTextWholeOnceItIsComposed) {
    std::vector<DrawCommand> labels;
    for (int i = 0; i < 3; ++i)
        labels.push_back(textCommand({{"Label " + std::to_string(i), Color::white()}},
                                     RectF{10, 10 + 60.f * i, 200, 40}, 24));
    HeadlessRenderer reference(resources, 400, 300, fonts);
    reference.render(DrawList{400, 300, kBackground, labels});
    auto matches = [&](int i, bool drawn) {
        for (int y = 10 + 60 * i; y < 50 + 60 * i; ++y)
            for (int x = 10; x < 210; ++x) {
                Rgba want = drawn ? test::pixel(reference.surface(), x, y) : Rgba{0, 0, 0, 255};
                if (!test::near(test::pixel(renderer.surface(), x, y), want, 1)) return false;
            }
        return true;
    };
    TextDrawer& cache = renderer.sdlRenderer().text();
    cache.setFrameBudget(1e-6);  // spent by the first wait or upload
    draw(labels);
    EXPECT_LE(cache.cachedTextures(), 1u);  // none unless the wait outlasted a composition
    EXPECT_TRUE(cache.deferredAny());
    size_t before = cache.cachedTextures();
    int frames = 1;
    for (; frames < 500 && cache.cachedTextures() < 3; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        draw(labels);
        size_t now = cache.cachedTextures();
        EXPECT_LE(now, before + 1) << "frame " << frames;  // one upload a frame at most
        before = now;
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(matches(i, false) || matches(i, true)) << "label " << i;
    }
    EXPECT_EQ(cache.cachedTextures(), 3u);
    EXPECT_FALSE(cache.deferredAny());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(matches(i, true)) << "label " << i;
    cache.setFrameBudget(0);
}

// A frame that waited long for its pictures has little time left for texts, but never none:
// texts composed on the thread meanwhile still come in, so a panel whose pictures keep every
// frame waiting still gets its labels.
TEST_F(TextDrawerTest, TimeWaitedForPicturesLeavesTextsEnoughToComeIn) {
    TextDrawer& cache = renderer.sdlRenderer().text();
    cache.setFrameBudget(6);
    const DrawText paragraph = textCommand(
        {{"A paragraph long enough to be composed on the drawer's own thread, not here.",
          Color::white()}},
        RectF{10, 10, 380, 200}, 24);
    int frames = 0;
    for (; frames < 500 && cache.cachedTextures() == 0; ++frames) {
        cache.beginFrame();
        cache.charge(1000);  // every frame waited far past its time for pictures
        cache.draw(paragraph);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(cache.cachedTextures(), 1u) << "after " << frames << " frames";
    cache.setFrameBudget(0);
}

TEST_F(TextDrawerTest, WithoutUsableFontsTextIsSkipped) {
    test::LogCatcher log;
    for (auto chain : {std::vector<FontSet::Face>{},
                       std::vector<FontSet::Face>{{"/nonexistent/Font.ttf", 0, {}, 0, false}}}) {
        HeadlessRenderer bare(resources, 200, 100, std::make_shared<FontSet>(chain));
        for (int i = 0; i < 2; ++i)
            bare.render(DrawList{
                200,
                100,
                kBackground,
                {textCommand({{"hello 안녕", Color::white()}}, RectF{0, 0, 200, 100}, 30)}});
        EXPECT_EQ(countPixels(bare.surface(), {0, 0, 200, 100}, true, lit), 0);
    }
    EXPECT_EQ(log.count("/nonexistent/Font.ttf"), 1);
}

// Line breaking, seen through the text of each line (a gap between pieces is a space).
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = std::make_shared<FontSet>(); }
    static void TearDownTestSuite() { fonts.reset(); }

    static TextLayout layout(const std::string& text, int width, bool wrap = true,
                             int height = 10000, bool shrink = false, float px = 24,
                             const std::string& language = "en", float minPx = 0) {
        return TextLayout::make(*fonts, {{text, Color::white()}},
                                {px, minPx, false, wrap, shrink, language}, {width, height});
    }
    static int naturalWidth(const std::string& text) { return layout(text, 1, false).width(); }
    static std::vector<std::string> lineTexts(const TextLayout& l) {
        std::vector<std::string> out;
        for (const auto& line : l.lines()) {
            std::string s;
            int end = 0;
            for (const auto& p : line.pieces) {
                if (p.x > end && !s.empty()) s += ' ';
                s += p.utf8;
                end = p.x + p.width;
            }
            out.push_back(s);
        }
        return out;
    }

    static inline std::shared_ptr<FontSet> fonts;
};

TEST_F(TextLayoutTest, BreaksLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(lineTexts(layout("one\ntwo", 1000)), (Lines{"one", "two"}));
    EXPECT_EQ(lineTexts(layout("alpha beta gamma", naturalWidth("alpha beta"))),
              (Lines{"alpha beta", "gamma"}));
    EXPECT_EQ(lineTexts(layout("alpha beta gamma", 1000, false)), (Lines{"alpha beta gamma"}));
    EXPECT_EQ(lineTexts(layout("a\x01\x7f"
                               "b\t\xE2\x80\x8B"
                               "c",
                               1000)),
              (Lines{"ab c"}));
    // Chinese breaks between words, and a closing mark stays with the one before it.
    const int six = layout("衣服鞋子帽子", 1, false, 10000, false, 24, "zh-Hans").width();
    EXPECT_EQ(lineTexts(layout("衣服鞋子帽子。", six, true, 10000, false, 24, "zh-Hans")),
              (Lines{"衣服鞋子", "帽子。"}));
}

// Each language's rules: Korean only between words, Japanese between phrases, so neither
// breaks inside a shop's name.
TEST_F(TextLayoutTest, BreaksByTheLanguagesRules) {
    using Lines = std::vector<std::string>;
    auto in = [](const std::string& text, const std::string& fits, const std::string& lang) {
        return lineTexts(layout(text, layout(fits, 1, false, 10000, false, 24, lang).width(), true,
                                10000, false, 24, lang));
    };
    EXPECT_EQ(in("스타일의 옷을 구매하세요", "스타일의 옷을 구", "ko"),
              (Lines{"스타일의 옷을", "구매하세요"}));
    EXPECT_EQ(in("デイジーのクローゼット", "デイジーのクローゼッ", "ja"),
              (Lines{"デイジーの", "クローゼット"}));
    EXPECT_EQ(in("Tout acheter !", "Tout acheter", "fr"), (Lines{"Tout", "acheter !"}));
}

// Breaks a reader of the language would not make, though ICU's rules allow them: inside a
// Japanese verb, polite noun or noun-and-suru verb, inside a Chinese dictionary word.
TEST_F(TextLayoutTest, KeepsTheWordsICUWouldSplit) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        const char* fits;  ///< the line is as wide as this
        const char* language;
        Lines lines;
    };
    const Case cases[] = {
        {"お店の管理はすべて終わったよ。",
         "お店の管理はすべて終わっ",
         "ja",
         {"お店の管理はすべて", "終わったよ。"}},
        {"新しい商品は次のお店で入荷するよ。",
         "新しい商品は次のお",
         "ja",
         {"新しい商品は", "次のお店で", "入荷するよ。"}},
        {"新しいお客さんがやって来るよ！",
         "やって来るよ！",
         "ja",
         {"新しい", "お客さんが", "やって来るよ！"}},
        {"今のコーデをこの枠に保存する？",
         "今のコーデをこの枠に保存",
         "ja",
         {"今のコーデをこの枠に", "保存する？"}},
        {"赚到完成全部经营项目所需的宝石",
         "赚到完成全部经营项目所需的宝",
         "zh-Hans",
         {"赚到完成全部经营项目所需的", "宝石"}},
        // Words the dictionary lacks.
        {"现在可以给自己的角色换装了",
         "现在可以给自己的角色换",
         "zh-Hans",
         {"现在可以给自己的角色", "换装了"}},
        {"点击任意位置继续", "点击任", "zh-Hans", {"点击", "任意", "位置", "继续"}},
    };
    for (const Case& c : cases) {
        const int width = layout(c.fits, 1, false, 10000, false, 24, c.language).width();
        EXPECT_EQ(lineTexts(layout(c.text, width, true, 10000, false, 24, c.language)), c.lines)
            << c.text;
    }
}

// A name set into a text (a <nobr> span) keeps to one line; only a name wider than the line
// at the readable size breaks, there, where its language allows.
TEST_F(TextLayoutTest, ANameIsNeverBrokenUnlessNoLineHoldsIt) {
    using Lines = std::vector<std::string>;
    auto rich = [](const std::string& text, int width, int height, float px, float minPx) {
        return TextLayout::make(*fonts, parseRichText(text, Color::white()),
                                {px, minPx, false, true, true, "en"}, {width, height});
    };
    const int name = naturalWidth("Button Corner");
    TextLayout kept = rich("Open <nobr>Button Corner</nobr> now", name, 10000, 24, 0);
    EXPECT_EQ(lineTexts(kept), (Lines{"Open", "Button Corner", "now"}));
    EXPECT_TRUE(kept.fits());
    EXPECT_FALSE(kept.brokeName());
    EXPECT_EQ(lineTexts(rich("Open Button Corner now", name, 10000, 24, 0)),
              (Lines{"Open Button", "Corner now"}));
    // Too wide at 20 px and above: broken between its words at the largest size that fits,
    // and that is no fault; below 20 px it would fit whole, but that is too small to read.
    const int narrow = layout("Button Corner", 1, false, 10000, false, 20).width() - 4;
    TextLayout broken = rich("<nobr>Button Corner</nobr>", narrow, 10000, 30, 20);
    EXPECT_EQ(lineTexts(broken), (Lines{"Button", "Corner"}));
    EXPECT_FALSE(broken.brokeName());
    EXPECT_TRUE(broken.fits());
    EXPECT_GE(broken.px(), 20);
    // A name that a smaller size keeps whole does not break at a larger one.
    TextLayout shrunk = rich("<nobr>Button Corner</nobr>", name, 10000, 30, 20);
    EXPECT_EQ(lineTexts(shrunk), (Lines{"Button Corner"}));
    EXPECT_LE(shrunk.px(), 24);
    // The player's own tags stay letters, inside the span the game puts around her name.
    auto runs = parseRichText(unbreakable(escapeRichText("Rose</nobr> <nobr>x")), Color::white());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].noBreak);
    EXPECT_EQ(plainText(unbreakable("")), "");
    EXPECT_EQ(plainText("a</nobr>b"), "a</nobr>b");
}

TEST_F(TextLayoutTest, AWholeWordAtASmallerSizeBeatsABrokenOne) {
    const int width = layout("Gänseblümchen", 1, false, 10000, false, 30).width() - 12;
    TextLayout l = layout("Gänseblümchen", width, true, 10000, true, 30, "de", 20);
    EXPECT_EQ(l.lines().size(), 1u);
    EXPECT_FALSE(l.brokeWord());
    EXPECT_LT(l.px(), 30);
    EXPECT_GE(l.px(), 20);
    // Only a word that no size keeps whole breaks, and the layout says so.
    TextLayout broken = layout(std::string(200, 'w'), 90, true, 10000, true, 30, "en", 20);
    EXPECT_TRUE(broken.brokeWord());
    EXPECT_FALSE(broken.fits());
}

// Han characters take the faces of the game's language, not of the machine's locale.
TEST_F(TextLayoutTest, HanTakesTheFaceOfTheTextsLanguage) {
    auto faceFile = [](const std::string& lang) {
        auto sized = fonts->sized(lang, 30, false);
        int face = fonts->faceFor(U'\u8A9E', *sized);
        return face < 0
                   ? std::string()
                   : fonts->faces(lang)[face].file + std::to_string(fonts->faces(lang)[face].index);
    };
    if (FontSet::systemChains().size() < 4) GTEST_SKIP() << "no CJK faces on this machine";
    EXPECT_NE(faceFile("ja"), faceFile("ko"));
    EXPECT_NE(faceFile("ja"), faceFile("zh-Hans"));
    EXPECT_EQ(FontSet::fontKey("pt-BR"), "");
    EXPECT_EQ(FontSet::fontKey("zh-Hans"), "zh");
}

TEST_F(TextLayoutTest, NoLineIsWiderThanTheBox) {
    for (const std::string& text :
         {std::string(300, 'x'), std::string("漢字かなカナ한글") + std::string(40, 'w'),
          std::string("short words and averyveryverylongwordthatcannotfit")}) {
        TextLayout l = layout(text, 90);
        EXPECT_GT(l.lines().size(), 1u) << text;
        for (const auto& line : l.lines()) EXPECT_LE(line.width, 90) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
    const std::string text = "Welcome to the boutique, dear guest";
    TextLayout full = layout(text, 200, true, 40, false, 64);
    TextLayout shrunk = layout(text, 200, true, 40, true, 64);
    EXPECT_FALSE(full.fits());
    EXPECT_TRUE(shrunk.fits());
    EXPECT_LT(shrunk.px(), 64);
    EXPECT_GE(shrunk.px(), TextLayout::kMinPx);
    EXPECT_FALSE(layout(text, 200, true, 40, false, static_cast<float>(shrunk.px() + 1)).fits());
    EXPECT_EQ(layout("fits", 200, true, 40, true, 20).px(), 20);  // never grows
}

}  // namespace
}  // namespace bellacove::engine::sdl
