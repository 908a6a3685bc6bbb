#pragma once
// The fonts text is drawn with: a fallback chain found through fontconfig that covers Latin,
// Hangul, Kana and Han. Each code point is drawn with the first face of the chain that has
// its glyph. Fonts are opened per pixel size on first use and a few recent sizes are kept.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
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
    };

    /// The fonts of one pixel size and weight; faces open when first asked for.
    class Sized {
    public:
        ~Sized();
        Sized(const Sized&) = delete;
        Sized& operator=(const Sized&) = delete;
        /// Null when the face cannot be opened (logged once per file).
        TTF_Font* font(size_t face);
        int px() const { return px_; }
        bool bold() const { return bold_; }
        size_t faceCount() const { return fonts_.size(); }

    private:
        friend class FontSet;
        Sized(std::shared_ptr<const std::vector<Face>> chain,
              std::shared_ptr<SdlLibraries> libraries, int px, bool bold);
        std::shared_ptr<const std::vector<Face>> chain_;
        std::shared_ptr<SdlLibraries> libraries_;
        int px_;
        bool bold_;
        std::vector<TTF_Font*> fonts_;
        std::vector<bool> tried_;
    };

    static constexpr size_t kMaxSizes = 16;  ///< sizes kept open at once
    static constexpr int kMaxPx = 1024;

    /// The chain found through fontconfig (looked up once per process).
    FontSet();
    explicit FontSet(std::vector<Face> chain);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool empty() const { return chain_->empty(); }
    const std::vector<Face>& faces() const { return *chain_; }

    /// The fonts at px (clamped to 1..kMaxPx). Holding the pointer keeps them open even
    /// after the set drops that size from its cache.
    std::shared_ptr<Sized> sized(int px, bool bold);
    /// The first face of the chain that has a glyph for cp, or -1.
    int faceFor(char32_t cp, Sized& fonts);

    /// Fontconfig's fallback chain for this machine; empty (logged once) when it finds none.
    static const std::vector<Face>& systemChain();

private:
    std::shared_ptr<SdlLibraries> libraries_;
    std::shared_ptr<const std::vector<Face>> chain_;
    std::list<std::shared_ptr<Sized>> sizes_;        ///< most recently used first
    std::unordered_map<uint32_t, int8_t> coverage_;  ///< code point (+ bold bit) -> face
};

}  // namespace bellacove::engine::sdl
