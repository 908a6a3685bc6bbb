// A shop name as a player could type it: very long, with rich-text tags of her own (whole,
// unclosed, stray), with control characters, with emoji and Hangul. It is stored and read
// back byte for byte, and every place that shows it (the interior refresh, the dressing
// header, the bag at packing) shows it literally: no tag of hers takes effect, tags around it
// keep theirs, and what is drawn stays inside the text's own rectangle.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "game/Scripts/Main/Main/InteriorManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

struct NameCase {
    const char* label;
    std::string name;
    std::string shown = {};  ///< what the game draws of it: empty for the whole name
    const std::string& drawn() const { return shown.empty() ? name : shown; }
};

std::string tenThousandCharacters() {
    // Letters, blanks and Hangul, 10,000 code points in all.
    static const char* kPieces[] = {"B", "e", "l", "l", "a", " ", "벨", "라", "코", "브", " "};
    std::string s;
    for (int i = 0; i < 10000; ++i) s += kPieces[i % 11];
    return s;
}

const std::vector<NameCase>& names() {
    static const std::vector<NameCase> kNames = {
        {"10,000 characters", tenThousandCharacters()},
        {"a whole colour tag", "<color=#FF0000>x</color>"},
        {"an unclosed tag", "Rose <color="},
        {"an open span that never closes", "<color=#FF0000>Rose"},
        {"a stray closing tag", "Rose</color></color>"},
        {"no-break tags", "Rose</nobr> <nobr>shop"},
        {"control characters", "Ro\x01se\t\x1b[31mshop\r\nline\x7f\b"},
        {"emoji", "👗 Rose 👩‍👩‍👧 🇰🇷 👍🏽✨"},
        {"Hangul", "벨라코브 옷가게 ㅎㅎ 가"},  // the last syllable written as two jamo
        // Only a store changed from outside holds this: its first 10,000 code points show.
        {"a megabyte", std::string(1 << 20, 'm') + "벨", std::string(10000, 'm')},
        {"Hangul past 10,000", std::string(9999, 'm') + "벨라", std::string(9999, 'm') + "벨"},
    };
    return kNames;
}

/// The text as a reader sees it: the runs joined, without the word joiners escaping adds.
/// `whole` tells whether all of it is one unbreakable span, as a name is.
std::string shown(const std::string& rich, engine::Color base, bool* allBase,
                  bool* whole = nullptr) {
    std::string joined;
    *allBase = true;
    if (whole) *whole = true;
    for (const auto& run : engine::parseRichText(rich, base)) {
        joined += run.text;
        if (!(run.color == base)) *allBase = false;
        if (whole && !run.noBreak) *whole = false;
    }
    const std::string joiner = "\u2060";
    for (size_t at; (at = joined.find(joiner)) != std::string::npos;)
        joined.erase(at, joiner.size());
    return joined;
}

class ShopNameInputTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        options().screen = {540, 960};  // half size: the same layout, quicker to draw
    }

    /// The name is shown literally by `e`, its own tags do nothing, tags around it still
    /// colour all of it, and no line breaks inside it.
    void expectLiteral(const engine::Element* e, const std::string& name, const char* label) {
        ASSERT_NE(e, nullptr);
        const engine::Text& t = e->textPart() ? *e->textPart() : engine::Text{};
        bool plain = false;
        bool whole = false;
        EXPECT_EQ(shown(t.text, t.color, &plain, &whole), name) << label << " in " << e->path();
        EXPECT_TRUE(plain) << label << ": a tag of the name took effect in " << e->path();
        EXPECT_TRUE(whole) << label << ": a line may break inside the name in " << e->path();
        const engine::Color green = engine::Color::fromRgba8(0, 255, 0, 255);
        bool allGreen = false;
        EXPECT_EQ(shown("<color=#00FF00>" + t.text + "</color>", green, &allGreen), name) << label;
        EXPECT_TRUE(allGreen) << label << ": the name broke the tags around it";
    }

    /// Draws the frame with `e` showing its text, then with `e` showing `other`; every pixel
    /// that differs lies inside e's rectangle, and no element moved.
    void expectDrawnInside(engine::Element* e, const std::string& other, const char* label) {
        auto frameA = host().buildDrawList();
        const std::vector<engine::RectF> before = rects();
        // Where the text is drawn this frame: its rectangle, moved by any motion of the
        // element or its parents (the bag bobs).
        engine::RectF box = e->screenRect;
        float nearest = 1e9f;
        for (const auto& command : frameA.commands)
            if (auto* t = std::get_if<engine::DrawText>(&command);
                t && t->rect.w == e->screenRect.w && t->rect.h == e->screenRect.h) {
                float d =
                    std::abs(t->rect.x - e->screenRect.x) + std::abs(t->rect.y - e->screenRect.y);
                if (d < nearest) {
                    nearest = d;
                    box = t->rect;
                }
            }
        std::string mine = e->text().text;
        e->text().text = other;
        auto frameB = host().buildDrawList();
        e->text().text = mine;
        const std::vector<engine::RectF> after = rects();
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            const engine::RectF& r = before[i];
            const engine::RectF& q = after[i];
            EXPECT_TRUE(r.x == q.x && r.y == q.y && r.w == q.w && r.h == q.h)
                << label << ": element " << i << " of the scene moved with the text";
        }
        if (!renderer_)
            renderer_ = std::make_unique<engine::sdl::HeadlessRenderer>(
                game().resources(), frameA.width, frameA.height);
        renderer_->render(frameA);
        std::vector<uint32_t> a = pixels();
        renderer_->render(frameB);
        std::vector<uint32_t> b = pixels();
        ASSERT_EQ(a.size(), b.size());
        const int w = renderer_->width();
        int outside = 0, inside = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i]) continue;
            float x = static_cast<float>(static_cast<int>(i) % w) + 0.5f;
            float y = static_cast<float>(static_cast<int>(i) / w) + 0.5f;
            bool in = x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h;
            (in ? inside : outside)++;
        }
        EXPECT_EQ(outside, 0) << label << ": pixels drawn outside " << e->path();
        EXPECT_GT(inside, 0) << label << ": the two texts drew the same (nothing to compare)";
    }

    /// Every element's rectangle, in tree order.
    std::vector<engine::RectF> rects() {
        std::vector<engine::RectF> out;
        auto walk = [&](auto& self, const engine::Element& e) -> void {
            out.push_back(e.screenRect);
            for (const auto& c : e.children()) self(self, *c);
        };
        walk(walk, host().scene()->root());
        return out;
    }

    std::vector<uint32_t> pixels() {
        const SDL_Surface* s = renderer_->surface();
        std::vector<uint32_t> out(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
            std::memcpy(&out[static_cast<size_t>(y) * static_cast<size_t>(s->w)], row,
                        static_cast<size_t>(s->w) * 4);
        }
        return out;
    }

    std::unique_ptr<engine::sdl::HeadlessRenderer> renderer_;
};

TEST_F(ShopNameInputTest, StoredAndReadBackByteForByte) {
    launch();
    for (const auto& c : names()) prefs().setString(std::string("saveShopName") + c.label, c.name);
    game().relaunch();
    for (const auto& c : names())
        EXPECT_EQ(prefs().getString(std::string("saveShopName") + c.label), c.name) << c.label;
}

// The refresh shows the name on its message card; played on the main scene's own panel.
TEST_F(ShopNameInputTest, InteriorRefreshShowsTheNameLiterallyInsideItsBox) {
    enterShop();
    engine::Element* panel = host().find("Canvas/Panel_Interior");
    ASSERT_NE(panel, nullptr);
    engine::Element* text = host().find("Canvas/Panel_Interior/Image_Message/Text_ShopName");
    for (const auto& c : names()) {
        prefs().setString("saveShopName", c.name);
        panel->setActive(false);
        panel->setActive(true);
        game().run(8.5);  // the message card with the name is up
        ASSERT_TRUE(text->activeInTree()) << c.label;
        expectLiteral(text, c.drawn(), c.label);
        expectDrawnInside(text, "Bellacove", c.label);
        panel->setActive(false);
    }
}

TEST_F(ShopNameInputTest, DressingHeaderAndBagShowTheNameLiterallyInsideTheirBoxes) {
    enterShop();
    for (const auto& c : names()) {
        prefs().setString("saveShopName", c.name);
        handOver(1, 1);
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        expectLiteral(play().textShopName, c.drawn(), c.label);
        expectDrawnInside(play().textShopName, "Bellacove", c.label);

        choose(offered().at(0));
        choose(offered().at(0));
        game().run(1.5);
        tap(play().btn_Confirm_DoPacking);
        ASSERT_TRUE(play().textBagName->activeInTree()) << c.label;
        expectLiteral(play().textBagName, c.drawn(), c.label);
        expectDrawnInside(play().textBagName, "Bellacove", c.label);
        game().run(4);
        tap(play().btn_PackingEnd);
        game().run(3);
        tap(play().btn_PlayEnd);
    }
}

}  // namespace
}  // namespace bellacove::game::testing
