/*
 * Turns CSV tables into typed rows on first request and hands out references to the kept result.
 * Each table accessor passes its slot, resource path, language and row reader to kept(), which
 * reads the file again only when the content generation or the language differs from what the slot
 * recorded. The row readers go through intCell and textCell, so a bad cell is stored in its own
 * field, while a failure of the whole table is stored in the slot and thrown on access. All slots
 * share one static object, and a rebuild or clear() destroys the rows handed out before.
 */
#include "game/Scripts/Global/Catalogue.h"

#include <cstdint>
#include <optional>
#include <variant>

#include "game/Scripts/Global/CSVReader.h"

namespace bellacove::game {

namespace {

// Each cell is taken as the reader's Int and Text take it; only a failing one pays for the
// exception, which its field keeps.
CheckedInt intCell(const DataRow& row, std::string_view column) {
    if (const Cell* cell = row.find(column))
        if (const auto* value = std::get_if<int32_t>(cell)) return CheckedInt(*value);
    try {
        // Int repeats the lookup that just failed, so it throws here; that is how the field gets
        // an error naming file, line and column.
        return CheckedInt(row.Int(column));
    } catch (const engine::DataError& e) {
        return CheckedInt::failed(e);
    }
}

CheckedText textCell(const DataRow& row, std::string_view column) {
    // The view points into the table being read, which kept() drops after the build, so the field
    // takes its own copy of the text.
    if (const Cell* cell = row.find(column))
        if (const auto* value = std::get_if<std::string_view>(cell))
            return CheckedText(std::string(*value));
    try {
        // A cell held as a number is not turned into text: Text throws for it and the field keeps
        // that error.
        return CheckedText(row.Text(column));
    } catch (const engine::DataError& e) {
        return CheckedText::failed(e);
    }
}

DressRow dressRow(const DataRow& r, std::string_view) {
    // The braces fill the struct by position, so this order must follow DressRow's fields; two
    // integer columns swapped by mistake would still compile.
    return {textCell(r, "image"),    textCell(r, "category"),
            intCell(r, "default"),   intCell(r, "shop"),
            intCell(r, "price"),     textCell(r, "subCategory"),
            intCell(r, "cashShop"),  intCell(r, "cashOpenLevel"),
            intCell(r, "cashPrice"), r.line()};
}

DressTabRow dressTabRow(const DataRow& r, std::string_view language) {
    // A language the header has no column for leaves tabName failed in each row, while the other
    // fields still read normally.
    return {textCell(r, "tab"),     textCell(r, "tabName" + std::string(language)),
            intCell(r, "shopping"), textCell(r, "on"),
            textCell(r, "palette"), r.line()};
}

ColorPaletteRow colorPaletteRow(const DataRow& r, std::string_view) {
    return {textCell(r, "hexCode"), r.line()};
}

ShopRow shopRow(const DataRow& r, std::string_view language) {
    return {intCell(r, "id"),
            textCell(r, "shopName" + std::string(language)),
            intCell(r, "maxTime"),
            intCell(r, "playerRate"),
            intCell(r, "adsRate"),
            intCell(r, "guestCash"),
            r.line()};
}

PlayRow playRow(const DataRow& r, std::string_view) {
    PlayRow row{intCell(r, "shop"), intCell(r, "id"), intCell(r, "freePlay"), {}, {}, r.line()};
    for (std::size_t k = 0; k < row.parts.size(); ++k) {
        // k = 0 gives "parts01" and "parts01_Image", k = 3 gives "parts04". The fixed zero suits
        // single digits only: a tenth part would ask for "parts010".
        const std::string column = "parts0" + std::to_string(k + 1);
        row.parts[k] = textCell(r, column);
        row.partsImage[k] = textCell(r, column + "_Image");
    }
    return row;
}

GuestDressRow guestDressRow(const DataRow& r, std::string_view) {
    GuestDressRow row;
    row.shop = intCell(r, "shop");
    row.id = intCell(r, "id");
    // Layer k must come from kLayerColumns[k], because GuestDressRow::layer() finds a layer by
    // that shared index; both arrays need the same length.
    for (std::size_t k = 0; k < row.layers.size(); ++k)
        row.layers[k] = textCell(r, GuestDressRow::kLayerColumns[k]);
    row.bodyColor = intCell(r, "bodyColor");
    row.eyeColor = intCell(r, "eyeColor");
    row.cheekColor = intCell(r, "cheekColor");
    row.hairColor = intCell(r, "hairColor");
    row.line = r.line();
    return row;
}

GuestMessageRow guestMessageRow(const DataRow& r, std::string_view language) {
    return {textCell(r, "type"), textCell(r, "message" + std::string(language)), r.line()};
}

FurnitureRow furnitureRow(const DataRow& r, std::string_view) {
    return {textCell(r, "image"), textCell(r, "category"), intCell(r, "level"),
            intCell(r, "price"),  textCell(r, "pos"),      r.line()};
}

FurnitureTabRow furnitureTabRow(const DataRow& r, std::string_view language) {
    return {textCell(r, "category"), textCell(r, "message" + std::string(language)), r.line()};
}

ManagementRow managementRow(const DataRow& r, std::string_view language) {
    return {intCell(r, "shop"),
            intCell(r, "id"),
            intCell(r, "price"),
            textCell(r, "description" + std::string(language)),
            textCell(r, "image"),
            textCell(r, "saveCode"),
            r.line()};
}

DesignBagRow designBagRow(const DataRow& r, std::string_view) {
    return {textCell(r, "category"), textCell(r, "image"), r.line()};
}

SystemMessageRow systemMessageRow(const DataRow& r, std::string_view language) {
    return {intCell(r, "id"), textCell(r, "message" + std::string(language)), r.line()};
}

LanguageRow languageRow(const DataRow& r, std::string_view) {
    // "language" is an ordinary column of this table; the language argument is ignored.
    return {textCell(r, "code"), textCell(r, "language"), textCell(r, "description"), r.line()};
}

/// One kept table, with what it was built under.
template <class Row>
struct Slot {
    // Stops a fresh slot from passing as current when its default generation and language happen
    // to match the request.
    bool built = false;
    uint64_t generation = 0;
    // The language last asked for, compared on each access; stays empty for tables read without
    // one.
    std::string language;
    std::optional<engine::DataError> error;  ///< the table could not be read
    CatalogueTable<Row> table;
};

struct Slots {
    Slot<DressRow> dress;
    Slot<DressTabRow> dressTabs;
    Slot<ColorPaletteRow> colorPalette;
    Slot<ShopRow> shops;
    Slot<PlayRow> plays;
    Slot<GuestDressRow> guestDress;
    Slot<GuestMessageRow> guestMessages;
    Slot<FurnitureRow> furniture;
    Slot<FurnitureTabRow> furnitureTabs;
    Slot<ManagementRow> management;
    Slot<DesignBagRow> designBag;
    Slot<SystemMessageRow> systemMessages;
    Slot<LanguageRow> languages;
};

// The slots come into being on the first call, so they don't depend on the initialisation order of
// other statics.
Slots& slots() {
    static Slots all;
    return all;
}

// A slot holds one language at a time: asking for one language, then another, then the first again
// reads the file three times. The returned reference is to the table inside the slot, whose rows
// the next rebuild replaces.
template <class Row>
const CatalogueTable<Row>& kept(Slot<Row>& slot, const char* file, std::string_view language,
                                Row (*read)(const DataRow&, std::string_view)) {
    // Taken before the read, so a generation that moves on during the build no longer matches at
    // the next access and causes another rebuild.
    const uint64_t generation = CSVReader::contentGeneration();
    if (!slot.built || slot.generation != generation || slot.language != language) {
        // Starting from an empty slot also drops the old error; left in place, it would still be
        // thrown after a successful rebuild.
        slot = Slot<Row>{};
        slot.generation = generation;
        slot.language = std::string(language);
        try {
            const DataTable table = CSVReader::Read(file);
            std::vector<Row> rows;
            rows.reserve(table.size());
            // Cell errors are caught inside the row readers, so one bad cell does not stop the
            // rows after it.
            for (const DataRow& row : table) rows.push_back(read(row, language));
            slot.table = CatalogueTable<Row>(file, std::move(rows));
        } catch (const engine::DataError& e) {
            slot.error = e;
        }
        // Set after a data error too, so an unreadable table is not read again on each access. An
        // exception of another type skips this line, and the next access tries again.
        slot.built = true;
    }
    if (slot.error) throw *slot.error;
    return slot.table;
}

}  // namespace

// With the empty language the slot's language always matches once built, so only a new generation
// or clear() makes this table be read again.
const CatalogueTable<DressRow>& Catalogue::dress() {
    return kept(slots().dress, "CSV/Dress", {}, dressRow);
}
const CatalogueTable<DressTabRow>& Catalogue::dressTabs(std::string_view language) {
    return kept(slots().dressTabs, "CSV/DressTab", language, dressTabRow);
}
const CatalogueTable<ColorPaletteRow>& Catalogue::colorPalette() {
    return kept(slots().colorPalette, "CSV/ColorPalette", {}, colorPaletteRow);
}
const CatalogueTable<ShopRow>& Catalogue::shops(std::string_view language) {
    return kept(slots().shops, "CSV/Shop", language, shopRow);
}
const CatalogueTable<PlayRow>& Catalogue::plays() {
    return kept(slots().plays, "CSV/Play", {}, playRow);
}
const CatalogueTable<GuestDressRow>& Catalogue::guestDress() {
    return kept(slots().guestDress, "CSV/GuestDress", {}, guestDressRow);
}
const CatalogueTable<GuestMessageRow>& Catalogue::guestMessages(std::string_view language) {
    return kept(slots().guestMessages, "CSV/GuestMessage", language, guestMessageRow);
}
const CatalogueTable<FurnitureRow>& Catalogue::furniture() {
    return kept(slots().furniture, "CSV/Furniture", {}, furnitureRow);
}
const CatalogueTable<FurnitureTabRow>& Catalogue::furnitureTabs(std::string_view language) {
    return kept(slots().furnitureTabs, "CSV/FurnitureTab", language, furnitureTabRow);
}
const CatalogueTable<ManagementRow>& Catalogue::management(std::string_view language) {
    return kept(slots().management, "CSV/Management", language, managementRow);
}
const CatalogueTable<DesignBagRow>& Catalogue::designBag() {
    return kept(slots().designBag, "CSV/DesignBag", {}, designBagRow);
}
const CatalogueTable<SystemMessageRow>& Catalogue::systemMessages(std::string_view language) {
    return kept(slots().systemMessages, "CSV/SystemMessage", language, systemMessageRow);
}
const CatalogueTable<LanguageRow>& Catalogue::languages() {
    return kept(slots().languages, "CSV/Language", {}, languageRow);
}

void Catalogue::clear() {
    // Kept errors go as well, so a table that failed gets another try at its next access.
    slots() = Slots{};
}

}  // namespace bellacove::game
