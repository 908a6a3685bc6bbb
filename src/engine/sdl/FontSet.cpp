#include "engine/sdl/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "engine/Log.h"
#include "engine/sdl/SdlLibraries.h"

namespace bellacove::engine::sdl {
namespace {

constexpr size_t kMaxCoverageEntries = 1 << 16;

struct Match {
    std::string file;
    long index = 0;
    int weight = 0;
    bool fixedSize = false;
};

bool hasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    return false;
}

// The best face for a query: a family name ("Quicksand"), or "sans-serif" with a language.
// Fontconfig always returns its best guess, so a named family must really be that family and
// a language's face must cover the language.
std::optional<Match> matchFont(FcConfig* config, const std::string& family, const std::string& lang,
                               bool bold, bool allowBitmap = false) {
    std::string query = family.empty() ? "sans-serif" : family;
    if (!lang.empty()) query += ":lang=" + lang;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (!pattern) return std::nullopt;
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (!allowBitmap) FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!font) return std::nullopt;

    std::optional<Match> out;
    FcChar8* file = nullptr;
    FcChar8* format = nullptr;
    FcBool scalable = FcFalse;
    int index = 0;
    int weight = 0;
    FcLangSet* langs = nullptr;
    bool usable = FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
                  FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch &&
                  (scalable || allowBitmap);
    // SDL_ttf reads TrueType and OpenType (CFF) outlines; Type 1 and bitmap faces are skipped.
    if (usable && FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch) {
        std::string_view f(reinterpret_cast<const char*>(format));
        usable = f == "TrueType" || f == "CFF";
    }
    if (usable && !family.empty()) usable = hasFamily(font, family);
    if (usable && !lang.empty() && FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch)
        usable = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang.c_str())) !=
                 FcLangDifferentLang;
    if (usable) {
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        // Fontconfig calls a colour bitmap face (the emoji) scalable, as it may be drawn
        // scaled; SDL_ttf still renders it at its one strike, so it is sized as a bitmap.
        FcBool outline = FcTrue;
        bool strikesOnly =
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && !outline;
        out = Match{reinterpret_cast<const char*>(file), index, weight, !scalable || strikesOnly};
    }
    FcPatternDestroy(font);
    return out;
}

// One face of a chain: the first family that is installed, else the language's sans-serif.
struct Want {
    std::vector<std::string> families;
    std::string lang;
    bool bitmap = false;
};

std::optional<FontSet::Face> findFace(FcConfig* config, const Want& want) {
    std::vector<std::string> tries = want.families;
    if (!want.bitmap) tries.push_back("");  // the language's (or the desktop's) sans-serif
    for (const std::string& family : tries) {
        auto regular =
            matchFont(config, family, family.empty() ? want.lang : "", false, want.bitmap);
        if (!regular) continue;
        FontSet::Face face{regular->file, regular->index, {}, 0, regular->fixedSize};
        if (auto bold =
                matchFont(config, family, family.empty() ? want.lang : "", true, want.bitmap);
            bold && bold->weight >= FC_WEIGHT_DEMIBOLD &&
            (bold->file != regular->file || bold->index != regular->index)) {
            face.boldFile = bold->file;
            face.boldIndex = bold->index;
        }
        return face;
    }
    return std::nullopt;
}

// The game's faces: rounded and friendly, one per script, with Noto Sans CJK behind them for
// whatever they lack. Han glyphs differ by region, so each CJK language puts its own region's
// faces before the others'.
std::unordered_map<std::string, FontSet::Chain> discover() {
    std::unordered_map<std::string, FontSet::Chain> chains;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return chains;
    const Want latin{{"Quicksand", "Comfortaa"}, ""};
    const Want symbols{{}, ""};
    const Want ja{{"MotoyaLMaru"}, "ja"};
    const Want jaHan{{"Noto Sans CJK JP"}, "ja"};
    const Want ko{{"NanumSquareRound", "NanumGothic"}, "ko"};
    const Want koHan{{"Noto Sans CJK KR"}, "ko"};
    const Want zh{{"Noto Sans CJK SC"}, "zh-cn"};
    const Want emoji{{"Noto Color Emoji"}, "", true};
    const std::vector<std::pair<std::string, std::vector<Want>>> orders{
        {"", {latin, symbols, ko, ja, zh, emoji}},
        {"ja", {latin, ja, jaHan, symbols, zh, ko, emoji}},
        {"ko", {ko, koHan, latin, symbols, ja, zh, emoji}},
        {"zh", {latin, zh, symbols, ja, ko, emoji}},
    };
    // Each face is looked for once: the chains share most of theirs, and a match costs about
    // a millisecond, on the way to the first frame's text.
    std::map<std::string, std::optional<FontSet::Face>> found;
    for (const auto& [key, wants] : orders) {
        FontSet::Chain& chain = chains[key];
        for (const Want& want : wants) {
            std::string id = want.lang + (want.bitmap ? "|bitmap" : "|");
            for (const std::string& family : want.families) id += "|" + family;
            auto [at, added] = found.try_emplace(id);
            if (added) at->second = findFace(config, want);
            const auto& face = at->second;
            if (!face) continue;
            bool seen = std::any_of(chain.begin(), chain.end(), [&](const FontSet::Face& f) {
                return f.file == face->file && f.index == face->index;
            });
            if (!seen) chain.push_back(*face);
        }
    }
    FcConfigDestroy(config);
    return chains;
}

bool isEmojiPresentation(char32_t cp) {
    return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_EMOJI_PRESENTATION);
}

void logFontOnce(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    std::lock_guard lock(mutex);
    if (logged.insert(file).second)
        logError("cannot open font \"" + file + "\": " + std::string(TTF_GetError()));
}

}  // namespace

const std::unordered_map<std::string, FontSet::Chain>& FontSet::systemChains() {
    static const std::unordered_map<std::string, Chain> chains = [] {
        auto found = discover();
        if (found[""].empty()) {
            logError("fontconfig found no usable font; text will not be drawn");
        } else {
            for (const char* key : {"", "ja", "ko", "zh"}) {
                std::string names;
                for (const Face& f : found[key])
                    names += (names.empty() ? "" : ", ") + f.file + "#" + std::to_string(f.index) +
                             (f.boldFile.empty() ? "" : " (bold " + f.boldFile + ")");
                logInfo(std::string("fonts") + (*key ? " " : "") + key + ": " + names);
            }
        }
        return found;
    }();
    return chains;
}

std::string FontSet::fontKey(std::string_view language) {
    std::string primary(language.substr(0, language.find_first_of("-_")));
    for (char& c : primary) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return primary == "ja" || primary == "ko" || primary == "zh" ? primary : "";
}

FontSet::FontSet() : FontSet(systemChains()) {}

FontSet::FontSet(Chain chain) : FontSet(std::unordered_map<std::string, Chain>{{"", chain}}) {}

FontSet::FontSet(std::unordered_map<std::string, Chain> chains)
    : libraries_(SdlLibraries::acquire()) {
    chains_.push_back(std::make_shared<const Chain>(std::move(chains[""])));
    chainIds_.emplace("", 0);
    for (auto& [key, chain] : chains) {
        if (key.empty()) continue;
        chainIds_.emplace(key, chains_.size());
        chains_.push_back(std::make_shared<const Chain>(std::move(chain)));
    }
}

FontSet::~FontSet() = default;

size_t FontSet::chainOf(std::string_view language) const {
    auto it = chainIds_.find(fontKey(language));
    return it == chainIds_.end() ? 0 : it->second;
}

std::shared_ptr<FontSet::Sized> FontSet::sized(std::string_view language, int px, bool bold) {
    px = std::clamp(px, 1, kMaxPx);
    size_t chain = chainOf(language);
    for (auto it = sizes_.begin(); it != sizes_.end(); ++it)
        if ((*it)->px_ == px && (*it)->bold_ == bold && (*it)->chainId_ == chain) {
            sizes_.splice(sizes_.begin(), sizes_, it);
            return sizes_.front();
        }
    sizes_.push_front(
        std::shared_ptr<Sized>(new Sized(chains_[chain], chain, libraries_, px, bold)));
    if (sizes_.size() > kMaxSizes) sizes_.pop_back();
    return sizes_.front();
}

int FontSet::faceFor(char32_t cp, Sized& fonts) {
    uint64_t key = static_cast<uint64_t>(cp) | (fonts.bold() ? uint64_t{1} << 32 : 0) |
                   static_cast<uint64_t>(fonts.chainId_) << 33;
    if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
    int found = -1;
    const Chain& chain = *fonts.chain_;
    // Emoji that show as pictures by default take the colour face before any outline face
    // that happens to carry a plain drawing of them.
    if (isEmojiPresentation(cp))
        for (size_t i = 0; i < chain.size() && found < 0; ++i)
            if (TTF_Font* f = chain[i].fixedSize ? fonts.font(i) : nullptr;
                f && TTF_GlyphIsProvided32(f, cp))
                found = static_cast<int>(i);
    for (size_t i = 0; i < fonts.faceCount() && found < 0; ++i)
        if (TTF_Font* f = fonts.font(i); f && TTF_GlyphIsProvided32(f, cp))
            found = static_cast<int>(i);
    if (coverage_.size() >= kMaxCoverageEntries) coverage_.clear();
    coverage_.emplace(key, static_cast<int8_t>(found));
    return found;
}

FontSet::Sized::Sized(std::shared_ptr<const Chain> chain, size_t chainId,
                      std::shared_ptr<SdlLibraries> libraries, int px, bool bold)
    : chain_(std::move(chain)),
      chainId_(chainId),
      libraries_(std::move(libraries)),
      px_(px),
      bold_(bold),
      fonts_(chain_->size(), nullptr),
      scales_(chain_->size(), 1.f),
      tried_(chain_->size(), false) {}

FontSet::Sized::~Sized() {
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontSet::Sized::font(size_t face) {
    if (face >= fonts_.size()) return nullptr;
    if (!tried_[face]) {
        tried_[face] = true;
        const Face& f = (*chain_)[face];
        bool ownBold = bold_ && !f.boldFile.empty();
        const std::string& file = ownBold ? f.boldFile : f.file;
        TTF_Font* font = TTF_OpenFontIndex(file.c_str(), px_, ownBold ? f.boldIndex : f.index);
        if (!font) {
            logFontOnce(file);
        } else if (bold_ && !ownBold && !f.fixedSize) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        // A bitmap face has one strike whatever size is asked; its em is about 0.85 of its
        // line height, and a picture drawn at 0.9 em sits inside the text's line.
        if (font && f.fixedSize && TTF_FontHeight(font) > 0)
            scales_[face] = 0.9f * static_cast<float>(px_) / (0.85f * TTF_FontHeight(font));
        fonts_[face] = font;
    }
    return fonts_[face];
}

float FontSet::Sized::scale(size_t face) {
    font(face);
    return face < scales_.size() ? scales_[face] : 1.f;
}

}  // namespace bellacove::engine::sdl
