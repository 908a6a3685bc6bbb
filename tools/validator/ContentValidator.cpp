/*
 * Checks the game's content tables against one another and collects each problem, with its table,
 * line and column, in one report. run() loads the tables the schema lists, then calls the checks
 * in a fixed order, because the early ones fill lookups that the later ones read: language codes,
 * shop levels, dress tabs, palette size, dress items, then guests. A check whose own table is
 * absent returns at once, and references into an absent table are mostly left unjudged, so one
 * lost file does not bury the report in follow-up errors. Sprite files are looked up last and only
 * when the options ask for it.
 */
#include "validator/ContentValidator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Scripts/Global/BaseOutfit.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "validator/TableSchema.h"

namespace bellacove::validator {

namespace {

using game::DataRow;

// The names the host reports for the device language; "language" cells must use one.
constexpr std::string_view kDeviceLanguages[] = {"Afrikaans",
                                                 "Arabic",
                                                 "Basque",
                                                 "Belarusian",
                                                 "Bulgarian",
                                                 "Catalan",
                                                 "Chinese",
                                                 "Czech",
                                                 "Danish",
                                                 "Dutch",
                                                 "English",
                                                 "Estonian",
                                                 "Faroese",
                                                 "Finnish",
                                                 "French",
                                                 "German",
                                                 "Greek",
                                                 "Hebrew",
                                                 "Hungarian",
                                                 "Icelandic",
                                                 "Indonesian",
                                                 "Italian",
                                                 "Japanese",
                                                 "Korean",
                                                 "Latvian",
                                                 "Lithuanian",
                                                 "Norwegian",
                                                 "Polish",
                                                 "Portuguese",
                                                 "Romanian",
                                                 "Russian",
                                                 "SerboCroatian",
                                                 "Slovak",
                                                 "Slovenian",
                                                 "Spanish",
                                                 "Swedish",
                                                 "Thai",
                                                 "Turkish",
                                                 "Ukrainian",
                                                 "Vietnamese",
                                                 "ChineseSimplified",
                                                 "ChineseTraditional",
                                                 "Hindi",
                                                 "Unknown"};

// Every system message the game looks up, and where the player sees it.
struct MessageUse {
    int id;
    // Finishes the report's sentence "no message 101 for ...", so it has to read as a noun phrase
    // without a capital or a full stop.
    const char* where;
};
// checkSystemMessages goes through this list and reports the ids the table lacks. The check runs
// in that direction only: a message in the table whose id is not listed here passes without a
// word, so a new lookup in the game needs a new entry.
constexpr MessageUse kMessagesInUse[] = {
    {101, "the buy button of the buy panels"},
    {102, "the buy-all button"},
    {201, "the title of the dress shop"},
    {202, "the title of the management panel"},
    {203, "the title of the play screen"},
    {205, "the title of the goals panel"},
    {206, "the title of the shop upgrade panel"},
    {207, "the title of the settings panel"},
    {208, "the title of the bag designer"},
    {209, "the title of the cash shop"},
    {210, "the title of the furniture shop"},
    {302, "the coin goal of the goals panel"},
    {303, "the cash goal of the goals panel"},
    {304, "the description of the goals, dress shop, upgrade and management panels"},
    {305, "the cat's guest alarm"},
    {306, "the interior refresh"},
    {307, "the goals panel once the goals are met"},
    {308, "the confirmation of the move to the next shop"},
    {309, "the clothes amount at checkout"},
    {310, "the tip at checkout"},
    {311, "the total at checkout"},
    {312, "the ad offer"},
    {313, "the closet's save confirmation"},
    {314, "the closet's load confirmation"},
    {315, "the closet's delete confirmation"},
    {316, "the popup when no ad is ready"},
    {317, "the clear-room confirmation"},
    {318, "the notice that the room is full"},
    {319, "the description of the furniture shop"},
    {320, "the count of ads left today"},
    {321, "the popup when the privacy options fail"},
    {401, "the play tutorial"},
    {402, "the free-play tutorial"},
    {403, "the dress-up tutorial"},
    {404, "the bag-design tutorial"},
    {501, "the popup at the last shop"},
    {502, "the description of the settings panel"},
    {503, "the sound switch"},
    {504, "the language choice"},
    {505, "the privacy button"},
    {601, "the question before the game closes"},
};

// Items the game names itself: the first-run outfit, the base outfit and its clothes (owned
// and worn from the start), and the smile.
std::vector<std::string_view> firstRunOutfit() {
    std::vector<std::string_view> names;
    // The vector holds views and copies no text, so the names in the two lists must outlive it.
    for (const auto list : {game::baseOutfit(), game::firstRunClothes()})
        for (const game::BaseOutfitItem& item : list) names.push_back(item.image);
    return names;
}
constexpr std::string_view kSmile = "102_Face_Eye08";

// Guest layer columns and the category their image must have. The body, face and hair
// categories are the game's own names; top, bottom and shoes take the category of the
// first-run item of that kind.
struct GuestPart {
    const char* column;
    const char* category;    ///< fixed category, or nullptr
    const char* sameAsItem;  ///< else: the category of this item
};
// Each row sets exactly one of the two right-hand entries. checkGuests starts from the fixed
// category and, when sameAsItem is set, replaces it with the category found in that item's row of
// the Dress table, so a renamed clothes category needs no change here.
constexpr GuestPart kGuestParts[] = {
    {"body", "Body", nullptr},
    {"face_Eye", "Face_Eye", nullptr},
    {"face_Eyebrow", "Face_Eyebrow", nullptr},
    {"face_Cheek", "Face_Cheek", nullptr},
    {"face_Lips", "Face_Lips", nullptr},
    {"hair_Front", "Hair_Front", nullptr},
    {"hair_Back", "Hair_Back", nullptr},
    {"top", nullptr, "109_D_Top01"},
    {"bottom", nullptr, "110_D_Bottom01"},
    {"shoes", nullptr, "112_D_Shoes01"},
};
constexpr const char* kGuestColours[] = {"bodyColor", "eyeColor", "cheekColor", "hairColor"};

// Columns of the Play table. Adding "_Image" gives the partner column with the wanted item, as in
// parts01 and parts01_Image. checkRequests indexes this array up to kMaxParts, so the two must
// change together.
constexpr const char* kParts[] = {"parts01", "parts02", "parts03", "parts04"};
// Serves as the number of part columns in one row and also as the limit for one guest's whole
// request, which may be spread over several rows.
constexpr int kMaxParts = 4;
// The play background has a colour for each of the first fifteen shop levels.
constexpr int kMaxShops = 15;
// Dress-up resets the face with palette entries 8 and 16.
constexpr int kMinPalette = 17;
// These are category values and also pieces of file names: checkDesignBag builds the default image
// ShoppingBag_Body01 from Body.
constexpr const char* kBagParts[] = {"Body", "Handle", "Pattern"};

std::string num(long long n) {
    return std::to_string(n);
}

// Takes the six digits alone, in either case; a leading # makes seven characters and fails the
// length test.
bool isHex6(std::string_view s) {
    return s.size() == 6 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// Which scripts a text uses, decoded from UTF-8 (the reader has already checked it).
struct Scripts {
    // The flags are independent, so a Japanese sentence with kanji sets both kana and han. Digits,
    // Latin letters and punctuation set none of them.
    bool hangul = false;
    bool kana = false;
    bool han = false;
};
// Walks the text one code point at a time and raises a flag for each script it meets. The bytes EA
// B0 80 show the decoding: the lead byte gives 0x0A, the next one makes it 0x2B0, the last one
// 0xAC00, which is the first Hangul syllable.
Scripts scriptsOf(std::string_view s) {
    Scripts out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        std::size_t len = 1;
        // The lead byte tells the length of the sequence. The tests must run from the largest
        // bound down, since a byte of 0xF0 or more also passes the two lower ones. A byte below
        // 0xC0 is taken as a single character.
        if (c >= 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            len = 2;
            cp = c & 0x1F;
        }
        // Each continuation byte adds its low six bits. The second condition keeps the loop inside
        // the string should a sequence be cut short at the end.
        for (std::size_t k = 1; k < len && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        i += len;
        // Covers the Hangul syllables and two blocks of single letters (jamo). The next ranges are
        // hiragana with katakana, then the main block of Han characters and its extension A; other
        // code points, such as CJK punctuation at 0x3000, count for no script.
        if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
            (cp >= 0x3130 && cp <= 0x318F)) {
            out.hangul = true;
        } else if (cp >= 0x3040 && cp <= 0x30FF) {
            out.kana = true;
        } else if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF)) {
            out.han = true;
        }
    }
    return out;
}

// The image's category when it follows number_category_variant ("109_D_Top01"), with its
// three-digit number; nullopt otherwise.
struct ImageName {
    // Kept as text, because it is only compared and printed, never calculated with.
    std::string number;
    std::string category;
};
std::optional<ImageName> parseImage(std::string_view image) {
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Seven is the shortest possible name: three digits, the underscore, one character of category
    // and two digits. The length is tested first because image[3] and both substr calls rely on
    // it.
    if (image.size() < 7 || image[3] != '_' || !digits(image.substr(0, 3)) ||
        !digits(image.substr(image.size() - 2))) {
        return std::nullopt;
    }
    // Six characters are not category: four in front and the two digits at the end. "109_D_Top01"
    // has 11 characters, so five are taken from position 4, which gives "D_Top".
    return ImageName{std::string(image.substr(0, 3)),
                     std::string(image.substr(4, image.size() - 6))};
}

}  // namespace

// One accepted row of the Dress table. checkDress turns a number it cannot read into 0, which for
// the three fields below means not a default, no shop and not in the cash shop.
struct ContentValidator::Item {
    std::string image;
    std::string category;
    // Lets checks that run after the row loop still point at the item's own line.
    int line = 0;
    int defaultFlag = 0;
    // An id of the Shop table, not a level; shopLevel_ translates it.
    int shop = 0;
    int cashShop = 0;
};

// One accepted row of the GuestDress table, created by checkGuests and completed by checkRequests.
struct ContentValidator::Guest {
    int id = 0;
    int shop = 0;
    // Position of the guest's shop in the Shop table, counted from 0. It stays 0 when the shop is
    // not known.
    int level = 0;
    int line = 0;
    // Images from the guest's part columns, kept even when the Dress table does not know them.
    // checkRequests uses the set to turn down items the guest already has on.
    std::set<std::string> worn;
    // Set by checkRequests when a Play row names this guest and its shop is not after hers; guests
    // still false at the end are reported.
    bool hasRequest = false;
};

ContentValidator::ContentValidator(Options options) : options_(std::move(options)) {}
// Defined here and not in the header because the unique_ptr members must see the complete Item and
// Guest types in order to delete them.
ContentValidator::~ContentValidator() = default;

// Returns nullptr both for a name that was never loaded and for a table that is not present.
// Callers use that to tell "this reference is wrong" from "there is nothing to compare it with".
const Table* ContentValidator::table(const std::string& name) const {
    const auto it = tables_.find(name);
    return it != tables_.end() && it->second->present() ? it->second.get() : nullptr;
}

// The order of the calls below is part of the logic. checkDress needs shopLevel_, lastLevel_ and
// tabShopping_, checkGuests needs paletteSize_ and itemByImage_, and checkRequests needs guests_
// and items_. Moved ahead of its source, a check would find empty lookups and report good rows or
// miss bad ones.
Report ContentValidator::run() {
    report_ = Report();
    for (const TableSpec& entry : TableSchema::tables()) {
        auto loaded = std::make_unique<Table>(entry.name, options_.contentDir);
        loaded->load(report_);
        tables_[entry.name] = std::move(loaded);
    }
    // The language codes decide which localised columns every other table needs.
    checkLanguage();
    // A second pass over the schema, since the expected columns are known only once codes_ is
    // filled.
    for (const TableSpec& entry : TableSchema::tables()) {
        if (const Table* t = table(entry.name)) {
            t->checkColumns(report_, TableSchema::expand(entry, codes_));
        }
    }
    checkLocalisedText();
    checkShops();
    checkDressTabs();
    checkPalette();
    checkDress();
    checkGuests();
    checkRequests();
    checkGuestMessages();
    checkFurniture();
    checkManagement();
    checkDesignBag();
    checkSystemMessages();
    if (options_.resources) checkResources();
    // A member is not moved by a plain return, so the move is spelled out to avoid copying the
    // report. It leaves report_ without a defined content, which is why run() begins by assigning
    // a new one.
    return std::move(report_);
}

// Fills codes_ and languages_, which name the localised columns and the script expected in them.
// Without the table both stay empty and checkLocalisedText has no column to look at.
void ContentValidator::checkLanguage() {
    const Table* t = table("Language");
    if (t == nullptr) return;
    std::map<std::string, int> codeLine;
    std::map<std::string, int> languageLine;
    for (const DataRow& row : t->rows()) {
        const auto code = t->text(row, "code");
        const auto language = t->text(row, "language");
        if (code && !code->empty()) {
            // emplace leaves an existing entry alone, so when fresh is false it->second is still
            // the line of the first use. The other duplicate checks in these tables work the same
            // way.
            auto [it, fresh] = codeLine.emplace(*code, row.line());
            if (!fresh) {
                t->problem(report_, row, "code",
                           "code " + *code + " repeats line " + num(it->second));
            } else {
                // Only the first row of a code gets here, so each localised column is checked once
                // and judged by the language of that first row.
                codes_.push_back(*code);
                if (language) languages_[*code] = *language;
            }
        }
        if (language && !language->empty()) {
            if (std::find(std::begin(kDeviceLanguages), std::end(kDeviceLanguages), *language) ==
                std::end(kDeviceLanguages)) {
                t->problem(report_, row, "language",
                           "language " + *language +
                               " is not a device language name (English, Korean, "
                               "ChineseSimplified, ...), so no device selects it");
            }
            auto [it, fresh] = languageLine.emplace(*language, row.line());
            if (!fresh) {
                t->problem(report_, row, "language",
                           "language " + *language + " repeats line " + num(it->second) +
                               "; only the later row is ever chosen");
            }
        }
    }
    if (codeLine.count("En") == 0) {
        t->headerProblem(report_, "code", "no language has the code En, the fallback");
    }
}

// Judges each localised cell by its writing system: it can tell that a Korean column was left in
// English, but not that a French one was.
void ContentValidator::checkLocalisedText() {
    for (const TableSpec& entry : TableSchema::tables()) {
        const Table* t = table(entry.name);
        if (t == nullptr) continue;
        for (const ColumnSpec& base : entry.columns) {
            if (!base.localised) continue;
            for (const std::string& code : codes_) {
                // A localised column is named by its base name followed directly by the code, so a
                // base column title and the code En give titleEn.
                const std::string column = base.name + code;
                // A language name that no device reports is reported by checkLanguage; its
                // script is unknown, so its texts are not judged.
                const std::string& language = languages_[code];
                // A code whose row had no language gives an empty name, which is not in the list
                // either, so its column is skipped as well.
                if (std::find(std::begin(kDeviceLanguages), std::end(kDeviceLanguages), language) ==
                    std::end(kDeviceLanguages)) {
                    continue;
                }
                const bool korean = language == "Korean";
                const bool japanese = language == "Japanese";
                // A search that may only match at position 0 is a prefix test; it accepts Chinese,
                // ChineseSimplified and ChineseTraditional alike.
                const bool chinese = language.rfind("Chinese", 0) == 0;
                for (const DataRow& row : t->rows()) {
                    const auto text = t->text(row, column);
                    if (!text || text->empty()) continue;
                    const Scripts s = scriptsOf(*text);
                    // One character of the right script is enough, so names in Latin letters may
                    // be mixed in. Japanese also passes with Han characters alone, because a short
                    // label can be all kanji. For the remaining languages a single character of
                    // these scripts is reported.
                    if (korean && !s.hangul) {
                        t->problem(report_, row, column, column + " has no Korean text");
                    } else if (japanese && !s.kana && !s.han) {
                        t->problem(report_, row, column, column + " has no Japanese text");
                    } else if (chinese && !s.han) {
                        t->problem(report_, row, column, column + " has no Chinese text");
                    } else if (!korean && !japanese && !chinese && (s.hangul || s.kana || s.han)) {
                        t->problem(report_, row, column,
                                   column + " holds Korean, Japanese or Chinese text");
                    }
                }
            }
        }
    }
}

// Gives each shop its level, which is its row position counted from 0 and not its id. With the ids
// 1, 2 and 5, shop 5 has level 2. Later checks compare levels through shopLevel_ and use
// lastLevel_ as the upper bound.
void ContentValidator::checkShops() {
    const Table* t = table("Shop");
    if (t == nullptr) return;
    int level = 0;
    std::optional<int> previous;
    std::map<int, int> idLine;
    for (const DataRow& row : t->rows()) {
        // Tests for equality, so the sixteenth row (level 15) is reported once and the rows after
        // it do not repeat the message.
        if (level == kMaxShops) {
            t->problem(report_, row, "id",
                       "shop level " + num(level) + " is past the last play background colour (" +
                           num(kMaxShops) + " shops at most)");
        }
        if (const auto id = t->integer(row, "id")) {
            auto [it, fresh] = idLine.emplace(*id, row.line());
            if (!fresh) {
                t->problem(report_, row, "id",
                           "id " + num(*id) + " repeats line " + num(it->second));
            } else {
                // A repeated id keeps the level of its first row.
                shopLevel_[*id] = level;
            }
            if (previous && *id <= *previous) {
                t->problem(report_, row, "id",
                           "id " + num(*id) + " is not above the previous shop's id " +
                               num(*previous) +
                               "; requests load for shop ids up to the current one");
            }
            // Updated even after a bad id, so each row is compared with its direct neighbour. For
            // 5, 3, 4 only the 3 is reported.
            previous = *id;
        }
        if (const auto cash = t->integer(row, "guestCash"); cash && *cash < 0) {
            t->problem(report_, row, "guestCash", "guestCash " + num(*cash) + " is negative");
        }
        // Counts each row, including those with an unreadable or repeated id. checkDress and
        // checkGuests count the same way when they look for empty shops, so the three loops must
        // stay in step.
        ++level;
    }
    // An empty table gives -1, and the level ranges in checkDress and checkFurniture are then not
    // tested.
    lastLevel_ = level - 1;
}

// Fills tabShopping_, which answers two questions for later checks: whether a category is a tab at
// all, and whether its tab sells stock (value 1).
void ContentValidator::checkDressTabs() {
    const Table* t = table("DressTab");
    if (t == nullptr) return;
    std::map<std::string, int> tabLine;
    int index = 0;
    for (const DataRow& row : t->rows()) {
        const auto tab = t->text(row, "tab");
        if (tab && !tab->empty()) {
            auto [it, fresh] = tabLine.emplace(*tab, row.line());
            if (!fresh) {
                t->problem(report_, row, "tab", "tab " + *tab + " repeats line " + num(it->second));
            } else {
                // An unreadable shopping cell counts as 0, so stock in that category will be
                // reported by checkDress too.
                tabShopping_[*tab] = t->integer(row, "shopping").value_or(0);
            }
        }
        // Dress-up opens on tab index 7 with the code "Outer".
        if (index == 7 && tab && *tab != "Outer") {
            t->problem(report_, row, "tab",
                       "row 7 is the tab dress-up opens on, \"Outer\", not " + *tab);
        }
        for (const char* flag : {"on", "palette"}) {
            const auto value = t->text(row, flag);
            if (value && !value->empty() && *value != "TRUE" && *value != "FALSE") {
                t->problem(report_, row, flag,
                           std::string(flag) + " is " + *value +
                               "; write TRUE or FALSE (only TRUE counts)");
            }
        }
        if (const auto shopping = t->integer(row, "shopping");
            shopping && *shopping != 0 && *shopping != 1) {
            t->problem(report_, row, "shopping",
                       "shopping is " + num(*shopping) + "; write 1 for stock tabs, else 0");
        }
        ++index;
    }
    // Rows count from 0, so row 7 is the eighth tab. A table of seven tabs ends at row 6 and never
    // reaches the test in the loop, so the shortage is reported here. An empty table is left out.
    if (index > 0 && index <= 7) {
        t->headerProblem(report_, "tab",
                         "only " + num(index) +
                             " tabs; row 7 must be \"Outer\", the tab "
                             "dress-up opens on");
    }
    for (const char* needed : {"Outer", "Face_Eye", "Face_Eyebrow", "Face_Cheek"}) {
        if (index > 0 && tabLine.count(needed) == 0) {
            t->headerProblem(report_, "tab",
                             std::string("no tab ") + needed + ", which the game names");
        }
    }
}

void ContentValidator::checkPalette() {
    const Table* t = table("ColorPalette");
    if (t == nullptr) return;
    std::map<std::string, int> codeLine;
    // Set only once the table is known to be there. checkGuests tests for a size of at least 0
    // before it judges a colour index.
    paletteSize_ = 0;
    for (const DataRow& row : t->rows()) {
        // Counted before the cell is looked at, because guests refer to swatches by row position:
        // a row with a bad code still takes up its index.
        ++paletteSize_;
        const auto code = t->text(row, "hexCode");
        if (!code || code->empty()) continue;
        if (!isHex6(*code)) {
            t->problem(report_, row, "hexCode",
                       "hexCode " + *code + " is not six hexadecimal digits RRGGBB");
            continue;
        }
        // Compared in lower case, so FFAA00 and ffaa00 are the same swatch, while the report shows
        // the spelling in the table.
        std::string lower = *code;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto [it, fresh] = codeLine.emplace(lower, row.line());
        if (!fresh) {
            t->problem(report_, row, "hexCode",
                       "hexCode " + *code + " repeats line " + num(it->second));
        }
    }
    if (paletteSize_ < kMinPalette) {
        t->headerProblem(report_, "hexCode",
                         "the palette has " + num(paletteSize_) + " swatches; it needs at least " +
                             num(kMinPalette) +
                             " (entries 8 and 16 are the default eye and cheek tints)");
    }
}

// Checks each item by itself, then the items the game names, then whether each shop has stock.
// Along the way it fills items_ and itemByImage_, through which guests and requests are resolved.
void ContentValidator::checkDress() {
    const Table* t = table("Dress");
    if (t == nullptr) return;
    const bool haveTabs = table("DressTab") != nullptr;
    const bool haveShops = table("Shop") != nullptr;
    // Together the two maps hold numbers and categories to one-to-one pairs. If 109 belongs to
    // D_Top and 110 to D_Bottom, then 110_D_Top01 is reported twice: D_Top already has another
    // number, and 110 already has another category.
    std::map<std::string, std::pair<std::string, int>>
        numberOfCategory;  // category -> number, line
    std::map<std::string, std::pair<std::string, int>>
        categoryOfNumber;  // number -> category, line
    std::set<int> levelsWithStock;
    for (const DataRow& row : t->rows()) {
        const auto image = t->text(row, "image");
        const auto category = t->text(row, "category");
        if (!image || image->empty() || !category || category->empty()) continue;
        auto item = std::make_unique<Item>();
        item->image = *image;
        item->category = *category;
        item->line = row.line();
        item->defaultFlag = t->integer(row, "default").value_or(0);
        item->shop = t->integer(row, "shop").value_or(0);
        item->cashShop = t->integer(row, "cashShop").value_or(0);

        // A repeated image is reported and dropped, so the name keeps meaning its first row. The
        // dropped row does not count as stock for its shop either.
        if (const auto it = itemByImage_.find(*image); it != itemByImage_.end()) {
            t->problem(report_, row, "image",
                       "image " + *image + " repeats line " + num(it->second->line));
            continue;
        }
        const auto name = parseImage(*image);
        if (!name || name->category != *category) {
            t->problem(report_, row, "image",
                       "image " + *image + " does not follow number_category_variant for " +
                           *category + " (like 1NN_" + *category + "01)");
        } else {
            auto [c, freshCategory] =
                numberOfCategory.emplace(*category, std::pair{name->number, row.line()});
            if (!freshCategory && c->second.first != name->number) {
                t->problem(report_, row, "image",
                           "image " + *image + " is numbered " + name->number + ", but " +
                               *category + " items are numbered " + c->second.first + " (line " +
                               num(c->second.second) + ")");
            }
            auto [n, freshNumber] =
                categoryOfNumber.emplace(name->number, std::pair{*category, row.line()});
            if (!freshNumber && n->second.first != *category) {
                t->problem(report_, row, "image",
                           "image " + *image + " takes the number " + name->number + " of " +
                               n->second.first + " (line " + num(n->second.second) + ")");
            }
        }

        const auto tab = tabShopping_.find(*category);
        if (haveTabs && tab == tabShopping_.end()) {
            t->problem(report_, row, "category",
                       "category " + *category + " is not a tab of CSV/DressTab");
        }
        // Stock means that the shop cell holds a known shop id. When the Shop table is absent
        // nothing counts as stock, which is why the tests for unknown shops and for items nobody
        // can own also ask for haveShops.
        const bool stock = shopLevel_.count(item->shop) > 0;
        if (stock) {
            levelsWithStock.insert(shopLevel_[item->shop]);
            if (tab != tabShopping_.end() && tab->second != 1) {
                t->problem(report_, row, "category",
                           "stock item of shop " + num(item->shop) + " has the category " +
                               *category +
                               ", whose tab is not a shopping tab (\"shopping\" is not 1)");
            }
            // Zero is an error only for stock. The test further down, which covers other items
            // too, objects to negative prices alone, as an item that no shop sells may cost 0.
            if (const auto price = t->integer(row, "price"); price && *price <= 0) {
                t->problem(report_, row, "price",
                           "stock item of shop " + num(item->shop) + " costs " + num(*price) +
                               " coins; stock must have a price");
            }
        } else if (item->shop != 0 && haveShops) {
            t->problem(report_, row, "shop",
                       "shop " + num(item->shop) + " is not an id of CSV/Shop (0 means no shop)");
        }
        if (const auto price = t->integer(row, "price"); price && *price < 0) {
            t->problem(report_, row, "price", "price " + num(*price) + " is negative");
        }
        if (item->defaultFlag != 0 && item->defaultFlag != 1) {
            t->problem(report_, row, "default",
                       "default is " + num(item->defaultFlag) +
                           "; write 1 for items owned from the start, else 0");
        }
        if (item->cashShop > 0) {
            if (const auto price = t->integer(row, "cashPrice"); price && *price <= 0) {
                t->problem(report_, row, "cashPrice",
                           "cash-shop item costs " + num(*price) + " cash; it needs a price");
            }
            if (const auto level = t->integer(row, "cashOpenLevel");
                level && lastLevel_ >= 0 && (*level < 0 || *level > lastLevel_)) {
                t->problem(report_, row, "cashOpenLevel",
                           "cashOpenLevel " + num(*level) + " is outside the shop levels 0 to " +
                               num(lastLevel_) + "; the cash shop never lists the item");
            }
        }
        // An item needs at least one of three ways to the player: owned from the start, stock of a
        // known shop, or sold in the cash shop.
        if (haveShops && item->defaultFlag != 1 && !stock && item->cashShop <= 0) {
            t->problem(
                report_, row, "image",
                "item " + *image +
                    " can never be owned: it is not a default, not stock and not in the cash "
                    "shop");
        }
        // items_ owns the item and the map only points to it. The pointer is taken before the move
        // and stays good when the vector grows, because only the unique_ptrs move and not the
        // items.
        itemByImage_[item->image] = item.get();
        items_.push_back(std::move(item));
    }

    // Runs after the row loop because these items may stand anywhere in the table.
    for (std::string_view name : firstRunOutfit()) {
        const auto it = itemByImage_.find(std::string(name));
        if (it == itemByImage_.end()) {
            t->headerProblem(report_, "image",
                             "no item " + std::string(name) + ", which the first-run outfit wears");
        } else if (it->second->defaultFlag != 1) {
            report_.add(t->path(), it->second->line, t->column("default"),
                        "item " + std::string(name) +
                            " is worn from the first run, so it must be owned from the start "
                            "(default 1)");
        }
    }
    if (const auto it = itemByImage_.find(std::string(kSmile)); it == itemByImage_.end()) {
        t->headerProblem(report_, "image",
                         "no item " + std::string(kSmile) + ", the smiling eyes of a happy guest");
    } else if (it->second->category != "Face_Eye") {
        report_.add(t->path(), it->second->line, t->column("category"),
                    std::string(kSmile) + " must be a Face_Eye item: it replaces the guest's eyes");
    }

    if (const Table* shops = table("Shop")) {
        int level = 0;
        for (const DataRow& row : shops->rows()) {
            // Rows without a readable id are passed over here, but level still advances for them
            // below, so the positions match those from checkShops.
            if (levelsWithStock.count(level) == 0 && shops->integer(row, "id")) {
                shops->problem(
                    report_, row, "id",
                    "shop " + num(*shops->integer(row, "id")) +
                        " has no stock in CSV/Dress; its gauge would have nothing to count");
            }
            ++level;
        }
    }
}

// Tells whether the player can have the item when the guest's shop is open: defaults always, stock
// from its own shop's level onwards. Stock of level 2 is in reach for guests of levels 2 and 3,
// not of level 1. Items sold only for cash do not count, since nobody has to buy them.
bool ContentValidator::inReach(const Item& item, int level) const {
    if (item.defaultFlag == 1) return true;
    const auto it = shopLevel_.find(item.shop);
    return it != shopLevel_.end() && it->second <= level;
}

// Checks the looks of the guests and fills guests_ for checkRequests. The cells of a row are
// checked before its id, so a row with no id or a repeated one still has its images and colours
// judged.
void ContentValidator::checkGuests() {
    const Table* t = table("GuestDress");
    if (t == nullptr) return;
    std::map<std::string, std::pair<int, int>> lookOf;  // look -> guest id, line
    std::set<int> levelsWithGuests;
    for (const DataRow& row : t->rows()) {
        const auto id = t->integer(row, "id");
        const auto shop = t->integer(row, "shop");
        auto guest = std::make_unique<Guest>();
        guest->line = row.line();
        if (shop) {
            guest->shop = *shop;
            if (const auto level = shopLevel_.find(*shop); level != shopLevel_.end()) {
                guest->level = level->second;
                levelsWithGuests.insert(level->second);
            } else if (table("Shop")) {
                // Reported only while the Shop table is there; without it shopLevel_ is empty and
                // each guest would be blamed.
                t->problem(report_, row, "shop",
                           "shop " + num(*shop) + " is not an id of CSV/Shop");
            }
        }
        // A key made of the part images and colours, used to find two guests who look the same.
        // The comma after each value keeps columns apart: "a" followed by an empty cell gives
        // "a,,", the reverse gives ",a,".
        std::string look;
        for (const GuestPart& part : kGuestParts) {
            const auto image = t->text(row, part.column);
            look += image.value_or("") + ",";
            if (!image || image->empty()) continue;
            // Recorded before the lookup, so the set does not depend on the Dress table.
            guest->worn.insert(*image);
            if (table("Dress") == nullptr) continue;
            const auto item = itemByImage_.find(*image);
            if (item == itemByImage_.end()) {
                t->problem(
                    report_, row, part.column,
                    std::string(part.column) + " " + *image + " is not an image of CSV/Dress");
                continue;
            }
            std::string wanted = part.category ? part.category : "";
            if (part.sameAsItem) {
                const auto model = itemByImage_.find(part.sameAsItem);
                // Without the model item there is no category to compare with, so the part is not
                // judged.
                if (model == itemByImage_.end()) continue;
                wanted = model->second->category;
            }
            if (item->second->category != wanted) {
                t->problem(report_, row, part.column,
                           std::string(part.column) + " " + *image + " is a " +
                               item->second->category + " item, not " + wanted);
            }
        }
        for (const char* colour : kGuestColours) {
            const auto index = t->integer(row, colour);
            // -1 stands for a colour that could not be read, which keeps it apart from palette
            // entry 0.
            look += num(index.value_or(-1)) + ",";
            // Indexes count from 0, so with 17 swatches 16 is the last good one and 17 is
            // reported.
            if (index && paletteSize_ >= 0 && (*index < 0 || *index >= paletteSize_)) {
                t->problem(report_, row, colour,
                           std::string(colour) + " " + num(*index) +
                               " is not a palette index (0 to " + num(paletteSize_ - 1) + ")");
            }
        }
        if (!id) continue;
        guest->id = *id;
        if (*id == 0) {
            t->problem(report_, row, "id", "guest id 0 stands for no guest; ids must not be 0");
            continue;
        }
        if (const auto it = guests_.find(*id); it != guests_.end()) {
            t->problem(report_, row, "id",
                       "id " + num(*id) + " repeats line " + num(it->second->line));
            continue;
        }
        auto [same, fresh] = lookOf.emplace(look, std::pair{*id, row.line()});
        if (!fresh) {
            t->problem(report_, row, "id",
                       "guest " + num(*id) + " looks exactly like guest " +
                           num(same->second.first) + " (line " + num(same->second.second) + ")");
        }
        // Guests that get here have a readable, new id other than 0. The local pointer is empty
        // after the move, so nothing below may use it.
        guests_[*id] = std::move(guest);
    }
    if (const Table* shops = table("Shop")) {
        int level = 0;
        for (const DataRow& row : shops->rows()) {
            if (levelsWithGuests.count(level) == 0 && shops->integer(row, "id")) {
                shops->problem(
                    report_, row, "id",
                    "shop " + num(*shops->integer(row, "id")) + " has no guest in CSV/GuestDress");
            }
            ++level;
        }
    }
}

// Checks the requests row by row and also sums them per guest, because one request may be spread
// over several rows. The totals, and the guests without a request, can be judged only after the
// last row.
void ContentValidator::checkRequests() {
    const Table* t = table("Play");
    if (t == nullptr) return;
    const bool haveGuests = table("GuestDress") != nullptr;
    const bool haveDress = table("Dress") != nullptr;
    // What one guest asks for over all her rows.
    struct Asked {
        int parts = 0;
        // Empty until a row with a readable freePlay is seen, so the first such row has nothing to
        // disagree with.
        std::optional<bool> free;
        std::set<std::string> categories;
        // The guest's first row; 0 means not set yet. Problems with the sums are reported there.
        int line = 0;
    };
    std::map<int, Asked> asked;

    for (const DataRow& row : t->rows()) {
        const auto id = t->integer(row, "id");
        const auto shop = t->integer(row, "shop");
        const auto freePlay = t->integer(row, "freePlay");
        if (shop && table("Shop") && shopLevel_.count(*shop) == 0) {
            t->problem(report_, row, "shop", "shop " + num(*shop) + " is not an id of CSV/Shop");
        }
        Guest* guest = nullptr;
        if (id && haveGuests) {
            const auto it = guests_.find(*id);
            if (it == guests_.end()) {
                t->problem(
                    report_, row, "id",
                    "id " + num(*id) + " is no guest of CSV/GuestDress, so nobody asks for this");
            } else {
                guest = it->second.get();
                // Compares shop ids, not levels: for a guest of shop 2, a request of shop 3 is
                // reported and one of shop 1 or 2 is fine.
                if (shop && *shop > guest->shop) {
                    t->problem(report_, row, "shop",
                               "shop " + num(*shop) + " is after guest " + num(*id) + "'s shop " +
                                   num(guest->shop) +
                                   "; a request loads only in shops whose id is at least its shop");
                    // Switches off the tests of reach and worn items for this row. hasRequest is
                    // not set either, so a guest with no other row is also reported as having no
                    // request.
                    guest = nullptr;
                } else {
                    guest->hasRequest = true;
                }
            }
        }
        // Rows without a readable id are collected under 0, the id that no guest may have.
        Asked& mine = asked[id.value_or(0)];
        if (mine.line == 0) mine.line = row.line();
        const bool free = freePlay.value_or(0) != 0;
        if (freePlay && mine.free && *mine.free != free) {
            t->problem(report_, row, "freePlay",
                       "freePlay differs from this guest's request on line " + num(mine.line) +
                           "; the last row decides for all of them");
        }
        // Holds the latest readable value, so each row is compared with the one before it for that
        // guest.
        if (freePlay) mine.free = free;

        for (int p = 0; p < kMaxParts; ++p) {
            const std::string partColumn = kParts[p];
            const std::string imageColumn = partColumn + "_Image";
            const auto part = t->text(row, partColumn);
            // A slot that is empty or says "none" asks for nothing and is not counted.
            if (!part || part->empty() || *part == "none") continue;
            if (table("DressTab") && tabShopping_.count(*part) == 0) {
                t->problem(
                    report_, row, partColumn,
                    partColumn + " " + *part + " is neither \"none\" nor a tab of CSV/DressTab");
                continue;
            }
            // Counts slots that name a known tab, repeats included, while the set below it serves
            // only to spot a category asked for twice.
            ++mine.parts;
            if (!mine.categories.insert(*part).second) {
                t->problem(report_, row, partColumn,
                           partColumn + " asks for " + *part + " a second time");
            }
            // From here on the items matter, and what is tested depends on the mode, so both the
            // Dress table and a readable freePlay are needed.
            if (!haveDress || !freePlay) continue;
            if (free) {
                if (guest == nullptr) continue;
                // Free play names only a category, so it is enough that one item of it is in reach
                // and not already worn by the guest. If the only top in reach is the one she has
                // on, the part is reported.
                const bool choice =
                    std::any_of(items_.begin(), items_.end(), [&](const auto& item) {
                        return item->category == *part && inReach(*item, guest->level) &&
                               guest->worn.count(item->image) == 0;
                    });
                if (!choice) {
                    t->problem(report_, row, partColumn,
                               "free-play part " + *part + " has no item in reach that guest " +
                                   num(guest->id) + " does not already wear");
                }
                continue;
            }
            const auto image = t->text(row, imageColumn);
            if (!image || image->empty()) continue;
            const auto found = itemByImage_.find(*image);
            if (found == itemByImage_.end()) {
                t->problem(report_, row, imageColumn,
                           imageColumn + " " + *image + " is not an image of CSV/Dress");
                continue;
            }
            const Item& item = *found->second;
            if (item.category != *part) {
                t->problem(report_, row, imageColumn,
                           imageColumn + " " + *image + " is a " + item.category + " item, but " +
                               partColumn + " asks for " + *part);
                continue;
            }
            // Whether the image exists and fits the part has been checked by now; what follows
            // depends on the guest and is skipped when she is unknown.
            if (guest == nullptr) continue;
            if (!inReach(item, guest->level)) {
                std::string why;
                // inReach has already said no, so a known shop here can only be one that opens
                // after the guest's. It is named first because it is the more useful reason when
                // the item is in the cash shop as well.
                if (const auto level = shopLevel_.find(item.shop); level != shopLevel_.end()) {
                    why = "it is stock of shop " + num(item.shop) + " (level " +
                          num(level->second) + "), after guest " + num(guest->id) +
                          "'s shop (level " + num(guest->level) + ")";
                } else if (item.cashShop > 0) {
                    why = "it is sold only in the cash shop, so the player may not own it";
                } else {
                    why = "nobody can own it";
                }
                t->problem(report_, row, imageColumn,
                           imageColumn + " " + *image + " is out of reach: " + why);
            } else if (guest->worn.count(item.image) > 0) {
                t->problem(report_, row, imageColumn,
                           imageColumn + " " + *image + " is what guest " + num(guest->id) +
                               " already wears; it never shows in her inventory");
            }
        }
    }
    // The sums run over rows: a guest with three parts in one row and two in another asks for
    // five, one more than the request panel can show.
    for (const auto& [id, request] : asked) {
        if (request.parts == 0) {
            t->problem(report_, request.line, t->column("parts01"),
                       "the request of guest " + num(id) + " asks for no part");
        } else if (request.parts > kMaxParts) {
            t->problem(report_, request.line, t->column("parts01"),
                       "the request of guest " + num(id) + " asks for " + num(request.parts) +
                           " parts over its rows; the request panel has four");
        }
    }
    if (const Table* g = table("GuestDress")) {
        for (const auto& [id, guest] : guests_) {
            if (!guest->hasRequest) {
                g->problem(report_, guest->line, g->column("id"),
                           "guest " + num(id) + " has no request in CSV/Play");
            }
        }
    }
}

// The type is compared exactly, so "success" in small letters is reported and does not count as a
// Success line.
void ContentValidator::checkGuestMessages() {
    const Table* t = table("GuestMessage");
    if (t == nullptr) return;
    int success = 0;
    int fail = 0;
    for (const DataRow& row : t->rows()) {
        const auto type = t->text(row, "type");
        if (!type || type->empty()) continue;
        if (*type == "Success") {
            ++success;
        } else if (*type == "Fail") {
            ++fail;
        } else {
            t->problem(report_, row, "type",
                       "type " + *type + " is neither Success nor Fail; the line is never said");
        }
    }
    if (success == 0) t->headerProblem(report_, "type", "no Success line for a happy guest");
    if (fail == 0) t->headerProblem(report_, "type", "no Fail line for a disappointed guest");
}

// Checks the tabs first, since the furniture rows are compared with furnitureTabs_, then the
// pieces, and at the end what the room needs to start with.
void ContentValidator::checkFurniture() {
    if (const Table* tabs = table("FurnitureTab")) {
        for (const DataRow& row : tabs->rows()) {
            const auto category = tabs->text(row, "category");
            if (!category || category->empty()) continue;
            if (!furnitureTabs_.insert(*category).second) {
                tabs->problem(report_, row, "category", "category " + *category + " repeats");
            }
        }
        for (const char* needed : {"Wall", "Floor", "Furniture"}) {
            if (furnitureTabs_.count(needed) == 0) {
                tabs->headerProblem(
                    report_, "category",
                    std::string("no category ") + needed + ", which the room names");
            }
        }
    }
    const Table* t = table("Furniture");
    if (t == nullptr) return;
    std::map<std::string, int> imageLine;
    // Holds each named piece whose category and level are both present, not just the default ones.
    // emplace keeps the first such row of an image.
    std::map<std::string, std::pair<std::string, int>> defaults;  // image -> category, level
    bool startingPiece = false;
    for (const DataRow& row : t->rows()) {
        const auto image = t->text(row, "image");
        const auto category = t->text(row, "category");
        const auto level = t->integer(row, "level");
        const auto price = t->integer(row, "price");
        if (image && !image->empty()) {
            auto [it, fresh] = imageLine.emplace(*image, row.line());
            if (!fresh) {
                t->problem(report_, row, "image",
                           "image " + *image + " repeats line " + num(it->second));
            }
            if (category && level) defaults.emplace(*image, std::pair{*category, *level});
        }
        if (category && !category->empty() && table("FurnitureTab") &&
            furnitureTabs_.count(*category) == 0) {
            t->problem(report_, row, "category",
                       "category " + *category + " is not a category of CSV/FurnitureTab");
        }
        if (level && lastLevel_ >= 0 && (*level < 0 || *level > lastLevel_)) {
            t->problem(
                report_, row, "level",
                "level " + num(*level) + " is outside the shop levels 0 to " + num(lastLevel_));
        }
        // Level 0 means given and a higher level means sold, so the price must agree: level 0 with
        // price 50 is reported, and so is level 3 with price 0.
        if (level && price) {
            if (*level == 0 && *price > 0) {
                t->problem(
                    report_, row, "price",
                    "a starting piece (level 0) is given by the room; it must not have a price");
            } else if (*level > 0 && *price <= 0) {
                t->problem(
                    report_, row, "price",
                    "a piece of level " + num(*level) + " with no price is neither given nor sold");
            }
        }
        // Walls and floors do not count, because the room's defaults among them are checked by
        // name below.
        if (level && *level == 0 && category && *category != "Wall" && *category != "Floor") {
            startingPiece = true;
        }
    }
    // Both defaults must exist, have the right category and be of level 0. Reading imageLine with
    // [] adds no entry here, since an image enters defaults only after it has entered imageLine.
    for (const auto& [image, category] :
         {std::pair{"Wall01", "Wall"}, std::pair{"Floor01", "Floor"}}) {
        const auto it = defaults.find(image);
        if (it == defaults.end()) {
            t->headerProblem(report_, "image",
                             std::string("no ") + image + ", the room's default " + category);
        } else if (it->second.first != category || it->second.second != 0) {
            report_.add(t->path(), imageLine[image], t->column("image"),
                        std::string(image) + " must be a " + category +
                            " of level 0: the room starts with it");
        }
    }
    if (!startingPiece) {
        t->headerProblem(report_, "level",
                         "no starting furniture: no piece besides walls and floors has level 0");
    }
}

// Checks the upgrade steps bought with cash. tabShopping_ must be filled by then, because a step's
// save code is matched with a shopping tab.
void ContentValidator::checkManagement() {
    const Table* t = table("Management");
    if (t == nullptr) return;
    std::map<int, int> idLine;
    std::map<std::string, int> imageLine;
    for (const DataRow& row : t->rows()) {
        if (const auto shop = t->integer(row, "shop");
            shop && table("Shop") && shopLevel_.count(*shop) == 0) {
            t->problem(report_, row, "shop", "shop " + num(*shop) + " is not an id of CSV/Shop");
        }
        if (const auto id = t->integer(row, "id")) {
            auto [it, fresh] = idLine.emplace(*id, row.line());
            if (!fresh) {
                t->problem(report_, row, "id",
                           "id " + num(*id) + " repeats line " + num(it->second));
            }
        }
        if (const auto price = t->integer(row, "price"); price && *price <= 0) {
            t->problem(report_, row, "price",
                       "a management step costs " + num(*price) + " cash; it needs a price");
        }
        if (const auto image = t->text(row, "image"); image && !image->empty()) {
            auto [it, fresh] = imageLine.emplace(*image, row.line());
            if (!fresh) {
                t->problem(report_, row, "image",
                           "image " + *image + " repeats line " + num(it->second) +
                               "; both steps would install the same piece");
            }
        }
        if (const auto code = t->text(row, "saveCode"); code && !code->empty()) {
            // The step's flag is the key the game reads: a price upgrade of a shopping tab.
            const auto key = game::saved::managementFlag(*code);
            const game::saved::Match known = game::saved::find(key.name());
            // Compares addresses, so the key must belong to that very entry of the saved keys and
            // not just to one that looks similar.
            const bool upgrade = known && known.info == &game::saved::priceUpgrade.info();
            // The suffix is used as a tab name only for a price upgrade. Any other key, known or
            // not, gives the end iterator and is reported below together with the tabs that sell
            // no stock.
            const auto it =
                upgrade ? tabShopping_.find(std::string(known.suffix)) : tabShopping_.end();
            if (table("DressTab") && (it == tabShopping_.end() || it->second != 1)) {
                t->problem(
                    report_, row, "saveCode",
                    "saveCode " + *code + " is not PriceUpgrade + a shopping tab of CSV/DressTab");
            }
        }
    }
}

void ContentValidator::checkDesignBag() {
    const Table* t = table("DesignBag");
    if (t == nullptr) return;
    std::map<std::string, int> imageLine;
    // emplace keeps the earliest row of each category; which image comes first matters for the
    // default bag.
    std::map<std::string, std::pair<std::string, int>> first;  // category -> image, line
    for (const DataRow& row : t->rows()) {
        const auto category = t->text(row, "category");
        const auto image = t->text(row, "image");
        if (category && !category->empty() &&
            std::find(std::begin(kBagParts), std::end(kBagParts), *category) ==
                std::end(kBagParts)) {
            t->problem(report_, row, "category",
                       "category " + *category +
                           " is not Body, Handle or Pattern; it changes no layer of the bag");
        }
        if (!image || image->empty()) continue;
        auto [it, fresh] = imageLine.emplace(*image, row.line());
        if (!fresh) {
            t->problem(report_, row, "image",
                       "image " + *image + " repeats line " + num(it->second));
        }
        if (category) first.emplace(*category, std::pair{*image, row.line()});
    }
    // The default of each part must exist and also be the first image of its category. For Handle
    // the name is ShoppingBag_Handle01; if a different handle stands above it, the report points
    // at that handle's line.
    for (const char* part : kBagParts) {
        const std::string wanted = std::string("ShoppingBag_") + part + "01";
        const auto it = first.find(part);
        if (imageLine.count(wanted) == 0) {
            t->headerProblem(report_, "image", "no " + wanted + ", the default bag " + part);
        } else if (it != first.end() && it->second.first != wanted) {
            report_.add(t->path(), it->second.second, t->column("image"),
                        "the first " + std::string(part) + " is " + it->second.first +
                            "; the default " + wanted + " comes first");
        }
    }
}

void ContentValidator::checkSystemMessages() {
    const Table* t = table("SystemMessage");
    if (t == nullptr) return;
    std::map<int, int> idLine;
    for (const DataRow& row : t->rows()) {
        const auto id = t->integer(row, "id");
        if (!id) continue;
        // The entry keeps the first line for the report. For the check below it only matters that
        // the id occurs at all.
        auto [it, fresh] = idLine.emplace(*id, row.line());
        if (!fresh) {
            t->problem(
                report_, row, "id",
                "id " + num(*id) + " repeats line " + num(it->second) + "; the later row wins");
        }
    }
    for (const MessageUse& use : kMessagesInUse) {
        if (idLine.count(use.id) == 0) {
            t->headerProblem(report_, "id", "no message " + num(use.id) + " for " + use.where);
        }
    }
}

// The path is relative to the content folder and has no extension; either file type will do.
bool ContentValidator::hasSprite(const std::string& path) const {
    std::error_code ec;
    for (const char* ext : {".svg", ".png"}) {
        // The extension is joined to the text before the folder is put in front, as / would make
        // it a path element of its own. With the error code passed in, a path that cannot be
        // examined counts as no file and does not throw.
        if (std::filesystem::is_regular_file(options_.contentDir / (path + ext), ec)) return true;
    }
    return false;
}

void ContentValidator::needSprite(const Table& t, const DataRow& row, const std::string& column,
                                  const std::string& path) {
    if (!hasSprite(path)) t.problem(report_, row, column, "no sprite " + path + " (.svg or .png)");
}

// Builds the sprite paths from the cells by fixed prefixes and reports those with no file. A dress
// image, for instance, needs two, an icon under Icon/Dress and the layer under Character. The rows
// are read again from the tables, so this also covers rows that earlier checks dropped.
void ContentValidator::checkResources() {
    if (const Table* t = table("Dress")) {
        for (const DataRow& row : t->rows()) {
            const auto image = t->text(row, "image");
            if (!image || image->empty()) continue;
            needSprite(*t, row, "image", "Icon/Dress/I_" + *image);
            needSprite(*t, row, "image", "Character/" + *image);
        }
    }
    if (const Table* t = table("DressTab")) {
        for (const DataRow& row : t->rows()) {
            if (const auto tab = t->text(row, "tab"); tab && !tab->empty()) {
                needSprite(*t, row, "tab", "UI/I_" + *tab);
            }
        }
    }
    if (const Table* t = table("Play")) {
        // Many requests ask for the same categories, so each icon is looked up once and a missing
        // one is reported only at the first row that uses it.
        std::set<std::string> icons;
        for (const DataRow& row : t->rows()) {
            // The UI/I_Play_ icons are required only for free-play requests; an unreadable
            // freePlay counts as not free.
            if (t->integer(row, "freePlay").value_or(0) == 0) continue;
            for (const char* part : kParts) {
                const auto category = t->text(row, part);
                if (!category || category->empty() || *category == "none") continue;
                if (icons.insert(*category).second)
                    needSprite(*t, row, part, "UI/I_Play_" + *category);
            }
        }
    }
    if (const Table* t = table("Shop")) {
        for (const DataRow& row : t->rows()) {
            if (const auto id = t->integer(row, "id"))
                needSprite(*t, row, "id", "UI/Icon_Shop" + num(*id));
        }
    }
    if (const Table* t = table("Furniture")) {
        for (const DataRow& row : t->rows()) {
            const auto image = t->text(row, "image");
            if (!image || image->empty()) continue;
            needSprite(*t, row, "image", "Room/" + *image);
            needSprite(*t, row, "image", "Icon/Room/I_" + *image);
        }
    }
    if (const Table* t = table("Management")) {
        for (const DataRow& row : t->rows()) {
            if (const auto image = t->text(row, "image"); image && !image->empty()) {
                needSprite(*t, row, "image", "Icon/Furniture/I_" + *image);
            }
        }
    }
    if (const Table* t = table("DesignBag")) {
        for (const DataRow& row : t->rows()) {
            const auto image = t->text(row, "image");
            if (!image || image->empty()) continue;
            // Each bag image needs three sprites, which share a folder and differ only in the
            // start of the file name.
            for (const char* prefix : {"DesignBag/", "DesignBag/I_", "DesignBag/Small_"}) {
                needSprite(*t, row, "image", prefix + *image);
            }
        }
    }
}

}  // namespace bellacove::validator
