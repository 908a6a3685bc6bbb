#include "engine/sdl/FontSet.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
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
};

// The best scalable sans-serif face for a language ("" = the desktop default).
std::optional<Match> matchFont(FcConfig* config, const std::string& lang, bool bold) {
    std::string query = "sans-serif";
    if (!lang.empty()) query += ":lang=" + lang;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (!pattern) return std::nullopt;
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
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
                  FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
    // SDL_ttf reads TrueType and OpenType (CFF) outlines; Type 1 and bitmap faces are skipped.
    if (usable && FcPatternGetString(font, FC_FONTFORMAT, 0, &format) == FcResultMatch) {
        std::string_view f(reinterpret_cast<const char*>(format));
        usable = f == "TrueType" || f == "CFF";
    }
    // Fontconfig always returns its best guess; a Latin face for lang=ko is no help.
    if (usable && !lang.empty() && FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch)
        usable = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang.c_str())) !=
                 FcLangDifferentLang;
    if (usable) {
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        out = Match{reinterpret_cast<const char*>(file), index, weight};
    }
    FcPatternDestroy(font);
    return out;
}

// Han glyphs differ by region, so the player's own language goes first among the CJK faces.
std::vector<std::string> languageOrder() {
    std::string locale;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            locale = v;
            break;
        }
    if (locale.rfind("ja", 0) == 0) return {"ja", "ko", "zh-cn"};
    if (locale.rfind("zh_TW", 0) == 0 || locale.rfind("zh_HK", 0) == 0)
        return {"zh-tw", "ja", "ko", "zh-cn"};
    if (locale.rfind("zh", 0) == 0) return {"zh-cn", "ja", "ko"};
    return {"ko", "ja", "zh-cn"};
}

std::vector<FontSet::Face> discover() {
    std::vector<FontSet::Face> chain;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return chain;
    std::vector<std::string> langs{""};
    for (auto& l : languageOrder()) langs.push_back(l);
    for (const std::string& lang : langs) {
        auto regular = matchFont(config, lang, false);
        if (!regular) continue;
        bool seen = std::any_of(chain.begin(), chain.end(), [&](const FontSet::Face& f) {
            return f.file == regular->file && f.index == regular->index;
        });
        if (seen) continue;
        FontSet::Face face{regular->file, regular->index, {}, 0};
        if (auto bold = matchFont(config, lang, true);
            bold && bold->weight >= FC_WEIGHT_DEMIBOLD &&
            (bold->file != regular->file || bold->index != regular->index)) {
            face.boldFile = bold->file;
            face.boldIndex = bold->index;
        }
        chain.push_back(std::move(face));
    }
    FcConfigDestroy(config);
    return chain;
}

void logFontOnce(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    std::lock_guard lock(mutex);
    if (logged.insert(file).second)
        logError("cannot open font \"" + file + "\": " + std::string(TTF_GetError()));
}

}  // namespace

const std::vector<FontSet::Face>& FontSet::systemChain() {
    static const std::vector<Face> chain = [] {
        auto found = discover();
        if (found.empty()) {
            logError("fontconfig found no usable font; text will not be drawn");
        } else {
            std::string names;
            for (const Face& f : found)
                names += (names.empty() ? "" : ", ") + f.file + "#" + std::to_string(f.index) +
                         (f.boldFile.empty() ? "" : " (bold " + f.boldFile + ")");
            logInfo("fonts: " + names);
        }
        return found;
    }();
    return chain;
}

FontSet::FontSet() : FontSet(systemChain()) {}

FontSet::FontSet(std::vector<Face> chain)
    : libraries_(SdlLibraries::acquire()),
      chain_(std::make_shared<const std::vector<Face>>(std::move(chain))) {}

FontSet::~FontSet() = default;

std::shared_ptr<FontSet::Sized> FontSet::sized(int px, bool bold) {
    px = std::clamp(px, 1, kMaxPx);
    for (auto it = sizes_.begin(); it != sizes_.end(); ++it)
        if ((*it)->px_ == px && (*it)->bold_ == bold) {
            sizes_.splice(sizes_.begin(), sizes_, it);
            return sizes_.front();
        }
    sizes_.push_front(std::shared_ptr<Sized>(new Sized(chain_, libraries_, px, bold)));
    if (sizes_.size() > kMaxSizes) sizes_.pop_back();
    return sizes_.front();
}

int FontSet::faceFor(char32_t cp, Sized& fonts) {
    uint32_t key = static_cast<uint32_t>(cp) | (fonts.bold() ? 0x80000000u : 0u);
    if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
    int found = -1;
    for (size_t i = 0; i < fonts.faceCount() && found < 0; ++i)
        if (TTF_Font* f = fonts.font(i); f && TTF_GlyphIsProvided32(f, cp))
            found = static_cast<int>(i);
    if (coverage_.size() >= kMaxCoverageEntries) coverage_.clear();
    coverage_.emplace(key, static_cast<int8_t>(found));
    return found;
}

FontSet::Sized::Sized(std::shared_ptr<const std::vector<Face>> chain,
                      std::shared_ptr<SdlLibraries> libraries, int px, bool bold)
    : chain_(std::move(chain)),
      libraries_(std::move(libraries)),
      px_(px),
      bold_(bold),
      fonts_(chain_->size(), nullptr),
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
        } else if (bold_ && !ownBold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        fonts_[face] = font;
    }
    return fonts_[face];
}

}  // namespace bellacove::engine::sdl
