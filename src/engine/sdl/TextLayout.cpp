#include "engine/sdl/TextLayout.h"

#include <SDL_ttf.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace bellacove::engine::sdl {
namespace {

// Short pieces keep each rendered surface small, even for a 10,000-character word.
constexpr size_t kMaxPieceCodePoints = 32;

struct Glyph {
    enum Kind : uint8_t { Char, Space, Newline };
    char32_t cp;
    size_t face;
    size_t run;
    Kind kind;
    bool breakBefore;
    bool inName = false;  ///< continues the unbreakable span of the glyph before it
};

char32_t nextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t at) { return static_cast<unsigned char>(s[at]); };
    unsigned char c = byte(i);
    int extra = c < 0x80             ? 0
                : (c & 0xE0) == 0xC0 ? 1
                : (c & 0xF0) == 0xE0 ? 2
                : (c & 0xF8) == 0xF0 ? 3
                                     : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            i += k;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || (c >= 0x2000 && c <= 0x200A) || c == 0x205F;
}

// Controls and invisible format characters: no face draws them usefully.
bool isDropped(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFFF0 && c <= 0xFFFC) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

// One break iterator per kind and rule set, made on first use: they are costly to create.
enum class Breaks { Line, Word };
icu::BreakIterator* breaksFor(Breaks kind, const std::string& locale) {
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::BreakIterator>> cache;
    const std::string key = (kind == Breaks::Line ? "line:" : "word:") + locale;
    auto it = cache.find(key);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale where(locale.c_str());
        std::unique_ptr<icu::BreakIterator> made(
            kind == Breaks::Line ? icu::BreakIterator::createLineInstance(where, status)
                                 : icu::BreakIterator::createWordInstance(where, status));
        if (U_FAILURE(status)) made.reset();
        it = cache.emplace(key, std::move(made)).first;
    }
    return it->second.get();
}

std::string icuLocale(const std::string& language) {
    std::string key = FontSet::fontKey(language);
    // Japanese breaks between phrases (bunsetsu), never inside a word such as a shop's name.
    if (key == "ja") return "ja@lw=phrase";
    std::string locale = language;
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale.empty() ? "en" : locale;
}

bool isHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005;
}

bool isHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

// Breaks that ICU's phrase rules leave inside a Japanese word: after a small tsu (終わっ|た),
// after the polite prefix of a noun (お|店), before a name's honorific (お客|さん) and inside
// a noun-and-suru verb (保存|する).
bool japaneseKeepsTogether(const std::vector<Glyph>& glyphs, size_t i) {
    auto cp = [&](size_t at) { return at < glyphs.size() ? glyphs[at].cp : U'\0'; };
    char32_t before = cp(i - 1);
    char32_t here = cp(i);
    char32_t next = cp(i + 1);
    if ((before == U'っ' || before == U'ッ') &&
        (isHiragana(here) || (here >= 0x30A1 && here <= 0x30FA)))
        return true;
    if ((before == U'お' || before == U'ご') && isHan(here)) return true;
    if (!isHiragana(before) &&
        ((here == U'さ' && (next == U'ん' || next == U'ま')) || (here == U'ち' && next == U'ゃ') ||
         (here == U'く' && next == U'ん') || here == U'様'))
        return true;
    if (isHan(before) && (here == U'す' || here == U'し') &&
        (next == U'る' || next == U'た' || next == U'て' || next == U'ま' || next == U'よ'))
        return true;
    return false;
}

// Chinese may break between any two characters by ICU's rules; a reader wants the words of
// the dictionary (宝石, 购买) kept whole, so only word boundaries stay.
std::vector<bool> wordStarts(const icu::UnicodeString& text, const std::string& locale) {
    icu::BreakIterator* words = breaksFor(Breaks::Word, locale);
    std::vector<bool> starts(static_cast<size_t>(text.length()) + 1, true);
    if (!words) return starts;
    std::fill(starts.begin(), starts.end(), false);
    words->setText(text);
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        starts[static_cast<size_t>(at)] = true;
    // Everyday words of a dress-up game that ICU's dictionary does not hold: kept whole too.
    static const icu::UnicodeString kUnlisted[] = {u"换装", u"穿搭", u"点击", u"搭配"};
    for (const icu::UnicodeString& word : kUnlisted)
        for (int32_t at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
            for (int32_t inside = at + 1; inside < at + word.length(); ++inside)
                starts[static_cast<size_t>(inside)] = false;
    return starts;
}

bool isWordCharacter(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) ||
           u_isdigit(static_cast<UChar32>(c));
}

// Marks where a line may break before each glyph, by the language's rules.
void markBreaks(std::vector<Glyph>& glyphs, const std::string& language) {
    if (glyphs.empty()) return;
    icu::UnicodeString text;
    std::vector<int32_t> starts;
    starts.reserve(glyphs.size());
    for (const Glyph& g : glyphs) {
        starts.push_back(text.length());
        text.append(static_cast<UChar32>(g.kind == Glyph::Newline ? U'\n' : g.cp));
    }
    icu::BreakIterator* breaks = breaksFor(Breaks::Line, icuLocale(language));
    if (!breaks) {
        for (size_t i = 1; i < glyphs.size(); ++i)
            glyphs[i].breakBefore = glyphs[i - 1].kind == Glyph::Space;
        return;
    }
    breaks->setText(text);
    const std::string key = FontSet::fontKey(language);
    // Korean keeps a word whole and breaks only between words (keep-all).
    bool keepAll = key == "ko";
    std::vector<bool> words;
    if (key == "zh") words = wordStarts(text, icuLocale(language));
    for (int32_t at = breaks->first(); at != icu::BreakIterator::DONE; at = breaks->next()) {
        auto it = std::lower_bound(starts.begin(), starts.end(), at);
        if (it == starts.end() || *it != at || it == starts.begin()) continue;
        size_t i = static_cast<size_t>(it - starts.begin());
        if (keepAll && glyphs[i - 1].kind == Glyph::Char && glyphs[i].kind == Glyph::Char &&
            isWordCharacter(glyphs[i - 1].cp) && isWordCharacter(glyphs[i].cp))
            continue;
        if (!words.empty() && !words[static_cast<size_t>(at)]) continue;
        if (key == "ja" && japaneseKeepsTogether(glyphs, i)) continue;
        glyphs[i].breakBefore = true;
    }
}

std::vector<Glyph> decode(FontSet& fonts, FontSet::Sized& probe,
                          const std::vector<engine::TextRun>& runs, const std::string& language) {
    std::vector<Glyph> glyphs;
    int spaceFace = fonts.faceFor(' ', probe);
    for (size_t r = 0; r < runs.size(); ++r) {
        std::string_view text = runs[r].text;
        glyphs.reserve(glyphs.size() + text.size());
        for (size_t i = 0; i < text.size();) {
            char32_t cp = nextCodePoint(text, i);
            if (cp == '\n' || cp == 0x2028 || cp == 0x2029) {
                glyphs.push_back({cp, 0, r, Glyph::Newline, false});
                continue;
            }
            if (isSpace(cp)) {
                if (spaceFace >= 0)
                    glyphs.push_back({' ', size_t(spaceFace), r, Glyph::Space, false});
                continue;
            }
            if (isDropped(cp)) continue;
            int face = fonts.faceFor(cp, probe);
            if (face < 0) continue;
            glyphs.push_back({cp, size_t(face), r, Glyph::Char, false});
        }
    }
    markBreaks(glyphs, language);
    for (size_t i = 1; i < glyphs.size(); ++i)
        glyphs[i].inName = runs[glyphs[i].run].noBreak && runs[glyphs[i - 1].run].noBreak &&
                           glyphs[i].kind != Glyph::Newline && glyphs[i - 1].kind != Glyph::Newline;
    return glyphs;
}

// Lays the glyphs out at one size. Words are measured piece by piece, and the pieces are
// later drawn one by one at exactly these positions, so measuring and drawing agree.
class LineBreaker {
public:
    LineBreaker(FontSet::Sized& fonts, int maxWidth) : fonts_(fonts), maxWidth_(maxWidth) {}

    std::vector<TextLayout::Line> run(const std::vector<Glyph>& glyphs) {
        for (size_t i = 0; i < glyphs.size();) {
            if (glyphs[i].kind == Glyph::Newline) {
                finishLine();
                ++i;
                continue;
            }
            // One unbreakable segment: up to the next break opportunity outside a name.
            size_t end = i + 1;
            while (end < glyphs.size() && glyphs[end].kind != Glyph::Newline &&
                   !(glyphs[end].breakBefore && !glyphs[end].inName))
                ++end;
            // A name wider than the whole line is the one place it breaks: where its
            // language allows, as any text would.
            bool tooWide = false;
            if (maxWidth_ > 0 && hasBreakInside(glyphs, i, end)) {
                size_t content = trimmed(glyphs, i, end);
                tooWide = totalWidth(pieces(glyphs, i, content, kMaxPieceCodePoints)) > maxWidth_;
            }
            if (!tooWide) {
                segment(glyphs, i, end);
            } else {
                brokeName_ = true;
                for (size_t from = i; from < end;) {
                    size_t to = from + 1;
                    while (to < end && !glyphs[to].breakBefore) ++to;
                    segment(glyphs, from, to);
                    from = to;
                }
            }
            i = end;
        }
        finishLine();
        return std::move(lines_);
    }

    bool brokeWord() const { return brokeWord_; }
    bool brokeName() const { return brokeName_; }

private:
    static bool hasBreakInside(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
        for (size_t k = begin + 1; k < end; ++k)
            if (glyphs[k].breakBefore) return true;
        return false;
    }

    static size_t trimmed(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
        while (end > begin && glyphs[end - 1].kind == Glyph::Space) --end;
        return end;
    }

    // Places [begin, end) as one word; its trailing spaces hang at a line's end.
    void segment(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
        size_t content = trimmed(glyphs, begin, end);
        if (content > begin) placeWord(glyphs, begin, content);
        for (size_t k = content; k < end; ++k) pending_ += width(glyphs[k].face, " ");
    }

    int width(size_t face, const std::string& utf8) {
        std::string key = std::to_string(face) + ':' + utf8;
        if (auto it = widths_.find(key); it != widths_.end()) return it->second;
        int w = 0;
        if (TTF_Font* f = fonts_.font(face)) {
            TTF_SizeUTF8(f, utf8.c_str(), &w, nullptr);
            if (float k = fonts_.scale(face); k != 1.f) w = static_cast<int>(std::lround(w * k));
        }
        widths_.emplace(std::move(key), w);
        return w;
    }

    // Pieces of one word, x from the word's start.
    std::vector<TextLayout::Piece> pieces(const std::vector<Glyph>& glyphs, size_t begin,
                                          size_t end, size_t maxCodePoints) {
        std::vector<TextLayout::Piece> out;
        int x = 0;
        for (size_t i = begin; i < end;) {
            std::string utf8;
            size_t j = i;
            while (j < end && j - i < maxCodePoints && glyphs[j].face == glyphs[i].face &&
                   glyphs[j].run == glyphs[i].run)
                appendUtf8(utf8, glyphs[j++].cp);
            int w = width(glyphs[i].face, utf8);
            out.push_back({glyphs[i].face, glyphs[i].run, std::move(utf8), x, w});
            x += w;
            i = j;
        }
        return out;
    }

    static int totalWidth(const std::vector<TextLayout::Piece>& ps) {
        return ps.empty() ? 0 : ps.back().x + ps.back().width;
    }

    void placeWord(const std::vector<Glyph>& glyphs, size_t begin, size_t end) {
        auto word = pieces(glyphs, begin, end, kMaxPieceCodePoints);
        int w = totalWidth(word);
        bool wrap = maxWidth_ > 0;
        if (wrap && !line_.pieces.empty() && line_.width + pending_ + w > maxWidth_) {
            finishLine();
            pending_ = 0;  // the spaces at a soft break are not shown
        }
        if (wrap && line_.pieces.empty() && pending_ + w > maxWidth_) pending_ = 0;
        if (wrap && w > maxWidth_ && end - begin > 1) {
            // Too wide for any line: break between its characters.
            brokeWord_ = true;
            for (auto& piece : pieces(glyphs, begin, end, 1)) {
                if (!line_.pieces.empty() && line_.width + piece.width > maxWidth_) finishLine();
                piece.x = 0;
                append({std::move(piece)});
            }
            return;
        }
        append(std::move(word));
    }

    void append(std::vector<TextLayout::Piece> word) {
        int x0 = line_.width + pending_;
        pending_ = 0;
        for (auto& p : word) {
            p.x += x0;
            line_.pieces.push_back(std::move(p));
        }
        line_.width = totalWidth(line_.pieces);
    }

    void finishLine() {
        int ascent = 0;
        int descent = 0;
        auto measure = [&](size_t face) {
            if (TTF_Font* f = fonts_.font(face)) {
                float k = fonts_.scale(face);
                ascent = std::max(ascent, static_cast<int>(std::lround(TTF_FontAscent(f) * k)));
                descent = std::min(descent, static_cast<int>(std::lround(TTF_FontDescent(f) * k)));
            }
        };
        if (line_.pieces.empty()) measure(0);
        for (const auto& p : line_.pieces) measure(p.face);
        line_.ascent = ascent;
        line_.height = ascent - descent;
        lines_.push_back(std::move(line_));
        line_ = {};
        pending_ = 0;
    }

    FontSet::Sized& fonts_;
    int maxWidth_;
    std::unordered_map<std::string, int> widths_;
    std::vector<TextLayout::Line> lines_;
    TextLayout::Line line_;
    int pending_ = 0;  ///< width of the spaces since the last word
    bool brokeWord_ = false;
    bool brokeName_ = false;
};

}  // namespace

TextLayout TextLayout::make(FontSet& fonts, const std::vector<engine::TextRun>& runs,
                            const Style& style, Box box) {
    if (fonts.empty()) return {};
    auto toPx = [](float v) {
        float rounded = std::isfinite(v) ? std::round(v) : 1.f;
        return static_cast<int>(std::clamp(rounded, 1.f, static_cast<float>(FontSet::kMaxPx)));
    };
    int top = toPx(style.fontPx);
    int readable = style.minFontPx > 0 ? std::clamp(toPx(style.minFontPx), kMinPx, top) : kMinPx;
    std::vector<Glyph> glyphs =
        decode(fonts, *fonts.sized(style.language, top, style.bold), runs, style.language);

    // A name may break only when it is wider than its line even at the readable size; then
    // it breaks at whatever size the text is set, as it would at that one.
    bool namesMustBreak = false;
    auto at = [&](int px) {
        TextLayout layout;
        layout.px_ = px;
        layout.fonts_ = fonts.sized(style.language, px, style.bold);
        LineBreaker breaker(*layout.fonts_, style.wrap ? std::max(box.width, 1) : 0);
        layout.lines_ = breaker.run(glyphs);
        layout.brokeWord_ = breaker.brokeWord();
        layout.brokeName_ = breaker.brokeName() && !namesMustBreak;
        for (const Line& l : layout.lines_) {
            layout.width_ = std::max(layout.width_, l.width);
            layout.height_ += l.height;
        }
        layout.fits_ = layout.width_ <= box.width && layout.height_ <= box.height &&
                       !layout.brokeWord_ && !layout.brokeName_;
        return layout;
    };
    auto inBox = [&](const TextLayout& l) {
        return l.width_ <= box.width && l.height_ <= box.height;
    };

    if (style.wrap &&
        std::any_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.inName; }))
        namesMustBreak = at(readable).brokeName_;
    TextLayout best = at(top);
    if (!style.shrinkToFit || best.fits_ || top <= kMinPx) return best;
    // The largest size in [lo, hi] that passes; fitting is monotonic in size for all
    // practical purposes, so each try halves the range.
    auto largest = [&](int lo, int hi, auto passes) -> std::optional<TextLayout> {
        if (lo > hi) return std::nullopt;
        TextLayout low = at(lo);
        if (!passes(low)) return std::nullopt;
        std::optional<TextLayout> found = std::move(low);
        while (lo < hi) {
            int mid = (lo + hi + 1) / 2;
            TextLayout candidate = at(mid);
            if (passes(candidate)) {
                lo = mid;
                found = std::move(candidate);
            } else {
                hi = mid - 1;
            }
        }
        return found;
    };
    auto whole = [](const TextLayout& l) { return l.fits_; };
    if (auto found = largest(readable, top - 1, whole)) return std::move(*found);
    if (auto found = largest(kMinPx, readable - 1, whole)) return std::move(*found);
    if (auto found = largest(kMinPx, readable, inBox)) return std::move(*found);
    return at(kMinPx);
}

}  // namespace bellacove::engine::sdl
