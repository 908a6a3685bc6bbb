#pragma once
// Lays rich text out in lines of pieces, each piece one face and one colour, measured with
// SDL_ttf. Lines break where the text's language allows (ICU's line breaking: Japanese by
// phrase, Korean only between words, Chinese between the words of ICU's dictionary) and at
// "\n", never inside a <nobr> span (a name) unless the name alone is wider than the line at
// the readable size; only a word wider than the line at every size breaks between its
// characters. Control characters and code points that no face of the
// chain has are dropped, so any string lays out.

#include <memory>
#include <string>
#include <vector>

#include "engine/RichText.h"
#include "engine/sdl/FontSet.h"

namespace bellacove::engine::sdl {

class TextLayout {
public:
    struct Piece {
        size_t face;
        size_t run;        ///< index of the run whose colour it takes
        std::string utf8;  ///< never empty, only glyphs the face has
        int x;             ///< from the start of the line
        int width;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int ascent = 0;  ///< baseline below the line's top
        int height = 0;
    };
    struct Box {
        int width = 0;  ///< 0 with wrap off: lines only break at "\n"
        int height = 0;
    };

    struct Style {
        float fontPx = 24;
        float minFontPx = 0;  ///< the smallest readable size (0: kMinPx)
        bool bold = false;
        bool wrap = true;
        bool shrinkToFit = true;
        std::string language;  ///< BCP 47 tag: faces and line-break rules
    };

    static constexpr int kMinPx = 6;  ///< shrink-to-fit stops here, and the rest is clipped

    /// Lays out at fontPx or, with shrinkToFit, at the largest size whose lines fit the box
    /// with every word whole: from fontPx down to minFontPx first, then below it. When no
    /// size keeps the words whole, words break at the largest size from minFontPx down that
    /// then fits.
    static TextLayout make(FontSet& fonts, const std::vector<engine::TextRun>& runs,
                           const Style& style, Box box);

    const std::vector<Line>& lines() const { return lines_; }
    int width() const { return width_; }    ///< the widest line
    int height() const { return height_; }  ///< all lines
    int px() const { return px_; }
    /// Inside the box with no word or name broken.
    bool fits() const { return fits_; }
    /// A name (a no-break span) broke though it is not wider than its line at the readable
    /// size; one that is breaks where its language allows, and that is no fault.
    bool brokeName() const { return brokeName_; }
    /// A word was wider than the line and broke between its characters.
    bool brokeWord() const { return brokeWord_; }
    /// The fonts the pieces are measured in; null when the set has no font.
    const std::shared_ptr<FontSet::Sized>& fonts() const { return fonts_; }

private:
    std::vector<Line> lines_;
    int width_ = 0;
    int height_ = 0;
    int px_ = 0;
    bool fits_ = true;
    bool brokeWord_ = false;
    bool brokeName_ = false;
    std::shared_ptr<FontSet::Sized> fonts_;
};

}  // namespace bellacove::engine::sdl
