// Renders sprite contact sheets for art review: SVGs are rasterised by the same SDL_image
// build the game uses, so a sheet shows what the game will draw.
//
// Input (a text file, one command per line):
//   sheet <out.png> <cellWidth> <cellHeight> <columns> <RRGGBB background>
//   cell <label...>
//   layer <file.svg> [tint RRGGBB] [at <x> <y> <scale>]
// Layers of a cell are stacked in order. Without "at" a layer is fitted into the cell;
// layers that share a canvas size therefore line up exactly, as in the game. A .png layer
// (a screenshot) is scaled down smoothly instead of rasterised.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One picture in a cell's stack. x, y and scale are read only when placed is set: x and y are
// pixels from the cell's top left corner, and scale multiplies the picture's own size. The tint is
// 0xRRGGBB and is multiplied into the colours, so the default white changes nothing.
struct Layer {
    std::string file;
    uint32_t tint = 0xFFFFFF;
    bool placed = false;
    float x = 0, y = 0, scale = 1;
};

struct Cell {
    std::string label;
    std::vector<Layer> layers;
};

// One output image. cellW and cellH cover the picture area only; render adds the label strip and
// the padding around it.
struct Sheet {
    std::string out;
    int cellW = 256, cellH = 256, columns = 8;
    uint32_t background = 0xEEEEEE;
    std::vector<Cell> cells;
};

// A 5x7 pixel font of our own for the labels: one row per byte, bit 4 is the left pixel.
struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;
};
// Letters are capitals, except that x also has a small form. findGlyph searches this table from
// the top and folds the other small letters.
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
};
constexpr int kLabelScale = 2;
// 7 * 2 + 8 = 22 pixels: render starts the label 4 pixels below the picture area, a full-size line
// takes 14, and 4 stay free beneath it.
constexpr int kLabelHeight = 7 * kLabelScale + 8;

// Returns a pointer into the static table, or null for a character without a glyph, such as a
// space. 'x' must stay out of the folding or its own glyph would not be reached.
const Glyph* findGlyph(char c) {
    if (c >= 'a' && c <= 'z' && c != 'x') c = static_cast<char>(c - 'a' + 'A');
    for (const auto& g : kFont)
        if (g.c == c) return &g;
    return nullptr;
}

// Draws one line centred in maxWidth. The width only centres the text and does not clip it: a line
// that is too wide starts at x and runs on to the right, so drawLabel picks the scale and the
// breaks first.
void drawLine(SDL_Surface* target, int x, int y, int maxWidth, int scale, const std::string& text) {
    // Five columns and one blank one. The last blank is not part of the visible width, hence the
    // "+ scale" below: 10 characters at scale 2 in 256 pixels start at (256 - 120 + 2) / 2 = 69.
    int advance = 6 * scale;
    x += std::max(0, (maxWidth - static_cast<int>(text.size()) * advance + scale) / 2);
    uint32_t ink = SDL_MapRGB(target->format, 70, 50, 60);
    for (char c : text) {
        if (const Glyph* g = findGlyph(c)) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[row] & (0x10 >> col)) {
                        SDL_Rect px{x + col * scale, y + row * scale, scale, scale};
                        SDL_FillRect(target, &px, ink);
                    }
        }
        // Also taken when there is no glyph, which is what makes a space a gap. Text is walked by
        // byte, so a multi-byte UTF-8 character leaves one gap per byte.
        x += advance;
    }
}

// A label is drawn whole: at full size when it fits its cell, else at half size, on two
// lines broken at the word gap nearest its middle when one line is still too long. Only a
// word longer than a whole line is cut, at its end.
void drawLabel(SDL_Surface* target, int x, int y, int maxWidth, const std::string& text) {
    // Pixel width without the gap after the last character. In a 256 pixel cell 21 characters fit
    // at scale 2 (250 pixels) and 42 at scale 1 (251 pixels).
    auto fits = [&](size_t chars, int scale) {
        return static_cast<int>(chars) * 6 * scale - scale <= maxWidth;
    };
    if (fits(text.size(), kLabelScale)) return drawLine(target, x, y, maxWidth, kLabelScale, text);
    constexpr int kLineHeight = 7 * kLabelScale;
    if (fits(text.size(), 1))
        return drawLine(target, x, y + (kLineHeight - 7) / 2, maxWidth, 1, text);
    size_t best = std::string::npos;
    // The bounds leave out the first and last character, so a break has text on both sides.
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != '_' && text[i] != '-' && text[i] != ' ') continue;
        // Distance from the middle, doubled to stay in whole numbers. With 50 characters, a gap at
        // 20 scores 10 and one at 28 scores 6, so 28 wins; on a tie the earlier gap stays.
        auto middle = [&](size_t k) {
            return std::abs(static_cast<int>(2 * k) - static_cast<int>(text.size()));
        };
        if (best == std::string::npos || middle(i) < middle(best)) best = i;
    }
    // The largest n with 6 * n - 1 <= maxWidth, for example 257 / 6 = 42 for 256 pixels, and at
    // least 1 for very narrow cells.
    size_t perLine = static_cast<size_t>(std::max(1, (maxWidth + 1) / 6));
    std::string first, second;
    if (best != std::string::npos && fits(best, 1) && fits(text.size() - best - 1, 1)) {
        // A space at the break is dropped, while '_' and '-' stay visible at the end of the first
        // line.
        first = text.substr(0, best + (text[best] == ' ' ? 0 : 1));
        second = text.substr(best + 1);
    } else {
        // Without a gap that gives two fitting halves the text is cut by count, and what lies
        // beyond two lines is not drawn.
        first = text.substr(0, std::min(perLine, text.size()));
        second = text.size() > perLine ? text.substr(perLine, perLine) : "";
    }
    drawLine(target, x, y, maxWidth, 1, first);
    // 8 pixels below the first line: 7 rows of glyph and one blank row, so both lines stay inside
    // the label strip.
    drawLine(target, x, y + kLineHeight - 7 + 1, maxWidth, 1, second);
}

// The text must start with a hex digit, since std::stoul throws otherwise. RRGGBB becomes
// 0x00RRGGBB, which render and drawLayer take apart with shifts.
uint32_t parseHex(const std::string& s) {
    return static_cast<uint32_t>(std::stoul(s, nullptr, 16));
}

// Order in the file matters: a cell joins the latest sheet and a layer the latest cell of that
// sheet. A cell before the first sheet, or a layer before its sheet's first cell, ends in the
// "unknown line" branch and stops the reading.
bool readSheets(const char* file, std::vector<Sheet>& sheets) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string cmd;
        // Skips blank lines and lines whose first word begins with '#'. A '#' further on is
        // ordinary text, so labels may contain it.
        if (!(words >> cmd) || cmd[0] == '#') continue;
        if (cmd == "sheet") {
            Sheet s;
            std::string bg;
            words >> s.out >> s.cellW >> s.cellH >> s.columns >> bg;
            s.background = parseHex(bg);
            sheets.push_back(s);
        } else if (cmd == "cell" && !sheets.empty()) {
            Cell c;
            // std::ws drops the blanks before the label; the rest of the line is kept with its
            // inner spaces.
            std::getline(words >> std::ws, c.label);
            sheets.back().cells.push_back(c);
        } else if (cmd == "layer" && !sheets.empty() && !sheets.back().cells.empty()) {
            Layer l;
            words >> l.file;
            std::string opt;
            // "tint" and "at" may come in either order. The file name was read as one word, so it
            // cannot contain spaces.
            while (words >> opt) {
                if (opt == "tint") {
                    std::string hex;
                    words >> hex;
                    l.tint = parseHex(hex);
                } else if (opt == "at") {
                    l.placed = true;
                    words >> l.x >> l.y >> l.scale;
                }
            }
            sheets.back().cells.back().layers.push_back(l);
        } else {
            std::cerr << "unknown line: " << line << "\n";
            return false;
        }
    }
    return true;
}

// The SVG's own size from its root tag, so placed layers keep their relative sizes.
bool svgSize(const std::string& file, float& w, float& h) {
    // Loads the picture at its native size just to measure it. w and h are written only on
    // success.
    SDL_Surface* native = IMG_Load(file.c_str());
    if (!native) return false;
    w = static_cast<float>(native->w);
    h = static_cast<float>(native->h);
    SDL_FreeSurface(native);
    return true;
}

// Case matters here, and drawLayer uses the answer to choose between scaling a picture and
// rasterising an SVG. The size test comes first so that the subtraction cannot wrap.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A picture fitted into the box with linear filtering, so a screenshot's thumbnail keeps
// its text shapes instead of the nearest pixels'.
bool drawPicture(SDL_Surface* target, const Layer& layer, SDL_Rect box) {
    SDL_Surface* loaded = IMG_Load(layer.file.c_str());
    // SDL_SoftStretchLinear works on 32-bit surfaces of one format, so the source is brought to
    // the format that small is created with.
    SDL_Surface* src =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!src) {
        std::cerr << "cannot load " << layer.file << ": " << IMG_GetError() << "\n";
        return false;
    }
    // The smaller ratio keeps the whole picture inside the box: 1024x512 in 256x256 gives
    // min(0.25, 0.5) = 0.25, so 256x128, set 64 pixels down. The lower limit of 1 keeps a very
    // long, thin picture from getting a side of zero.
    float s = std::min(static_cast<float>(box.w) / src->w, static_cast<float>(box.h) / src->h);
    int w = std::max(1, static_cast<int>(src->w * s));
    int h = std::max(1, static_cast<int>(src->h * s));
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = small && SDL_SoftStretchLinear(src, nullptr, small, nullptr) == 0;
    if (ok) {
        SDL_Rect dst{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
        SDL_BlitSurface(small, nullptr, target, &dst);
    } else {
        std::cerr << "cannot scale " << layer.file << ": " << SDL_GetError() << "\n";
    }
    // small is null when its creation failed; SDL_FreeSurface accepts that.
    SDL_FreeSurface(small);
    SDL_FreeSurface(src);
    return ok;
}

// Measures the SVG first, works out the target size, then loads it again at that size, so its
// edges are rasterised for the sheet and not stretched from a bitmap.
bool drawLayer(SDL_Surface* target, const Layer& layer, SDL_Rect box) {
    if (endsWith(layer.file, ".png")) return drawPicture(target, layer, box);
    float nw = 0, nh = 0;
    if (!svgSize(layer.file, nw, nh)) {
        std::cerr << "cannot load " << layer.file << ": " << IMG_GetError() << "\n";
        return false;
    }
    int w, h, x, y;
    if (layer.placed) {
        // Sizes round to the nearest pixel (50 * 0.25 = 12.5 becomes 13), while the offsets are
        // cut to whole pixels.
        w = static_cast<int>(nw * layer.scale + 0.5f);
        h = static_cast<int>(nh * layer.scale + 0.5f);
        x = box.x + static_cast<int>(layer.x);
        y = box.y + static_cast<int>(layer.y);
    } else {
        // Depends only on the box and the native size, so layers with equal canvases get the same
        // rectangle.
        float s = std::min(box.w / nw, box.h / nh);
        w = std::max(1, static_cast<int>(nw * s));
        h = std::max(1, static_cast<int>(nh * s));
        x = box.x + (box.w - w) / 2;
        y = box.y + (box.h - h) / 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(layer.file.c_str(), "rb");
    SDL_Surface* img = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    // The sized SVG loader leaves the stream open, so it is closed here whether or not the loading
    // worked.
    if (rw) SDL_RWclose(rw);
    if (!img) {
        std::cerr << "cannot render " << layer.file << ": " << IMG_GetError() << "\n";
        return false;
    }
    // Transparent parts must let the cell background and the lower layers show through.
    SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(img, (layer.tint >> 16) & 0xFF, (layer.tint >> 8) & 0xFF,
                           layer.tint & 0xFF);
    // The loader keeps the SVG's aspect ratio, so the surface may differ from w by h; its real
    // size is centred in the wanted rectangle.
    SDL_Rect dst{x + (w - img->w) / 2, y + (h - img->h) / 2, img->w, img->h};
    SDL_BlitSurface(img, nullptr, target, &dst);
    SDL_FreeSurface(img);
    return true;
}

bool render(const Sheet& s) {
    // At least 1, because the next line and the cell positions divide by it, even for a sheet
    // without cells. A short sheet is no wider than its cells need.
    int cols = std::max(1, std::min<int>(s.columns, static_cast<int>(s.cells.size())));
    // Rounds up: 10 cells in 8 columns give (10 + 7) / 8 = 2 rows.
    int rows = static_cast<int>((s.cells.size() + cols - 1) / cols);
    int pad = 6;
    // Distance from one cell to the next, 262 by 284 pixels for 256 pixel cells. The surface gets
    // one more pad for the right and bottom margins.
    int pitchW = s.cellW + pad, pitchH = s.cellH + kLabelHeight + pad;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, cols * pitchW + pad, std::max(1, rows) * pitchH + pad, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 250, 246, 244));
    bool ok = true;
    for (size_t i = 0; i < s.cells.size(); ++i) {
        int cx = pad + static_cast<int>(i % cols) * pitchW;
        int cy = pad + static_cast<int>(i / cols) * pitchH;
        SDL_Rect box{cx, cy, s.cellW, s.cellH};
        SDL_FillRect(sheet, &box,
                     SDL_MapRGB(sheet->format, (s.background >> 16) & 0xFF,
                                (s.background >> 8) & 0xFF, s.background & 0xFF));
        // The call stands before "&& ok" so that a failed layer does not keep the later ones from
        // being drawn and reported.
        for (const auto& layer : s.cells[i].layers) ok = drawLayer(sheet, layer, box) && ok;
        drawLabel(sheet, cx, cy + s.cellH + 4, s.cellW, s.cells[i].label);
    }
    if (IMG_SavePNG(sheet, s.out.c_str()) != 0) {
        std::cerr << "cannot write " << s.out << ": " << IMG_GetError() << "\n";
        ok = false;
    }
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace

// Exits with 2 for wrong usage or an unreadable sheet list, 1 when a layer or sheet failed, else
// 0. Only surfaces in memory are used, so no SDL_Init is needed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <sheets.txt>\n", argv[0]);
        return 2;
    }
    std::vector<Sheet> sheets;
    if (!readSheets(argv[1], sheets)) return 2;
    // Only a warning: a later load or save that fails reports itself and sets the exit code.
    if (IMG_Init(IMG_INIT_PNG) == 0) std::cerr << "PNG support: " << IMG_GetError() << "\n";
    bool ok = true;
    for (const auto& s : sheets) ok = render(s) && ok;
    IMG_Quit();
    return ok ? 0 : 1;
}
