#pragma once
// The fonts text is drawn with: one fallback chain per text language, found through
// fontconfig, each led by the rounded face chosen for that language and covering Latin,
// Hangul, Kana, Han and colour emoji. Each code point is drawn with the first face of the
// language's chain that has its glyph (emoji try the colour face first). Fonts are opened
// per pixel size on first use and a few recent sizes are kept.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace bellacove::engine::sdl {

class SdlLibraries;

class FontSet {
public:
    struct Face {
        std::string file;
        long index = 0;        ///< face inside a collection (.ttc)
        std::string boldFile;  ///< empty: bold is synthesised from the regular face
        long boldIndex = 0;
        bool fixedSize = false;  ///< a bitmap (colour emoji) face, drawn scaled to the text
    };
    using Chain = std::vector<Face>;

    /// The fonts of one chain, pixel size and weight; faces open when first asked for.
    class Sized {
    public:
        ~Sized();
        Sized(const Sized&) = delete;
        Sized& operator=(const Sized&) = delete;
        /// Null when the face cannot be opened (logged once per file).
        TTF_Font* font(size_t face);
        /// What the face's measures and renderings are multiplied by: 1, except for a
        /// fixed-size face, whose one strike is scaled to this size.
        float scale(size_t face);
        int px() const { return px_; }
        bool bold() const { return bold_; }
        size_t faceCount() const { return fonts_.size(); }

    private:
        friend class FontSet;
        Sized(std::shared_ptr<const Chain> chain, size_t chainId,
              std::shared_ptr<SdlLibraries> libraries, int px, bool bold);
        std::shared_ptr<const Chain> chain_;
        size_t chainId_;
        std::shared_ptr<SdlLibraries> libraries_;
        int px_;
        bool bold_;
        std::vector<TTF_Font*> fonts_;
        std::vector<float> scales_;
        std::vector<bool> tried_;
    };

    static constexpr size_t kMaxSizes = 16;  ///< sizes kept open at once
    static constexpr int kMaxPx = 1024;

    /// The chains found through fontconfig (looked up once per process).
    FontSet();
    /// One chain for every language.
    explicit FontSet(Chain chain);
    /// A chain per font key (fontKey); "" is the chain of every other language.
    explicit FontSet(std::unordered_map<std::string, Chain> chains);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool empty() const { return chains_.empty() || chains_.front()->empty(); }
    /// The chain text of `language` (a BCP 47 tag such as "ja" or "pt-BR") is drawn with.
    const Chain& faces(std::string_view language = {}) const { return *chains_[chainOf(language)]; }

    /// The fonts of the language's chain at px (clamped to 1..kMaxPx). Holding the pointer
    /// keeps them open even after the set drops that size from its cache.
    std::shared_ptr<Sized> sized(std::string_view language, int px, bool bold);
    /// The first face of the sized fonts' chain that has a glyph for cp, or -1.
    int faceFor(char32_t cp, Sized& fonts);

    /// Which chain a language takes: "ja", "ko", "zh" or "" (Latin scripts).
    static std::string fontKey(std::string_view language);
    /// Fontconfig's chains for this machine; the "" chain is empty (logged once) when it
    /// finds no font at all.
    static const std::unordered_map<std::string, Chain>& systemChains();

private:
    size_t chainOf(std::string_view language) const;

    std::shared_ptr<SdlLibraries> libraries_;
    std::vector<std::shared_ptr<const Chain>> chains_;  ///< [0] is the "" chain
    std::unordered_map<std::string, size_t> chainIds_;
    std::list<std::shared_ptr<Sized>> sizes_;        ///< most recently used first
    std::unordered_map<uint64_t, int8_t> coverage_;  ///< chain, bold, code point -> face
};

}  // namespace bellacove::engine::sdl
