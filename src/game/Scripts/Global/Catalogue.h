#pragma once
// The game's data in one home: each of the thirteen tables read once through CSVReader into
// typed rows (CatalogueRows.h) and kept. The managers fill the lists they are specified with
// (strList_DressImage, intList_PlayId, ...) from these rows instead of reading tables.
//
// When it is rebuilt: a table is kept while CSVReader's contentGeneration() stays the same,
// that is until the game replaces the resource loader (a new content folder: each Game sets
// its own, so a test that writes its own content sees its tables) or the number format; a
// table with localised columns is also rebuilt when asked for another language than the one it
// was built for (a language change). Nothing else rebuilds it: shipped content never changes
// while the game runs.
//
// Failures: a table that cannot be read (missing, not UTF-8) throws its data error on every
// access; a cell of the wrong kind or a missing column throws when its field is taken
// (Checked), so every reader ends where reading the table itself would have ended.
// Main thread only; a rebuild replaces the rows, so keep no reference across a language change.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Global/CatalogueRows.h"

namespace bellacove::game {

/// The rows of one table in file order.
template <class Row>
class CatalogueTable {
public:
    using const_iterator = typename std::vector<Row>::const_iterator;

    CatalogueTable() = default;
    CatalogueTable(std::string file, std::vector<Row> rows)
        : file_(std::move(file)), rows_(std::move(rows)) {}

    /// The resource path, as data errors name it ("CSV/Shop").
    std::string_view file() const { return file_; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const Row& operator[](std::size_t i) const { return rows_[i]; }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }

private:
    std::string file_;
    std::vector<Row> rows_;
};

class Catalogue {
public:
    static const CatalogueTable<DressRow>& dress();
    static const CatalogueTable<DressTabRow>& dressTabs(std::string_view language);
    static const CatalogueTable<ColorPaletteRow>& colorPalette();
    static const CatalogueTable<ShopRow>& shops(std::string_view language);
    static const CatalogueTable<PlayRow>& plays();
    static const CatalogueTable<GuestDressRow>& guestDress();
    static const CatalogueTable<GuestMessageRow>& guestMessages(std::string_view language);
    static const CatalogueTable<FurnitureRow>& furniture();
    static const CatalogueTable<FurnitureTabRow>& furnitureTabs(std::string_view language);
    static const CatalogueTable<ManagementRow>& management(std::string_view language);
    static const CatalogueTable<DesignBagRow>& designBag();
    static const CatalogueTable<SystemMessageRow>& systemMessages(std::string_view language);
    static const CatalogueTable<LanguageRow>& languages();

    /// Drops every kept table, so the next access reads it again.
    static void clear();
};

}  // namespace bellacove::game
