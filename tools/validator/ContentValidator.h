#pragma once
// Checks a content folder against everything the game expects of its thirteen tables: the file
// format and the cell kinds (through Table), and the contracts between tables: unique names and
// ids, a localised column per language, categories that are tabs, stock in shopping tabs,
// guests with requests that can be met, the starting room, management save codes, the bag's
// defaults, every system message in use and, on request, every resource the data names.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "validator/Report.h"
#include "validator/Table.h"

namespace bellacove::validator {

class ContentValidator {
public:
    struct Options {
        std::filesystem::path contentDir;
        /// Also check that every sprite the tables name exists under contentDir.
        bool resources = false;
    };

    explicit ContentValidator(Options options);
    ~ContentValidator();

    /// Runs every check and returns what was found.
    Report run();

private:
    struct Item;
    struct Guest;

    const Table* table(const std::string& name) const;

    void checkLanguage();
    void checkLocalisedText();
    void checkShops();
    void checkDressTabs();
    void checkPalette();
    void checkDress();
    void checkGuests();
    void checkRequests();
    void checkGuestMessages();
    void checkFurniture();
    void checkManagement();
    void checkDesignBag();
    void checkSystemMessages();
    void checkResources();

    /// A sprite at `path` exists (the host looks for .svg, then .png).
    bool hasSprite(const std::string& path) const;
    void needSprite(const Table& table, const game::DataRow& row, const std::string& column,
                    const std::string& path);

    /// Whether `item` is owned, or can be bought as stock, by the time a shop of `level` runs.
    bool inReach(const Item& item, int level) const;

    Options options_;
    Report report_;
    std::map<std::string, std::unique_ptr<Table>> tables_;

    // Facts gathered from one table and used by the checks of others.
    std::vector<std::string> codes_;                ///< language codes, picker order
    std::map<std::string, std::string> languages_;  ///< code -> device language name
    std::map<int, int> shopLevel_;                  ///< shop id -> level (row index)
    int lastLevel_ = -1;
    std::map<std::string, int> tabShopping_;  ///< tab -> its "shopping" cell
    std::vector<std::unique_ptr<Item>> items_;
    std::map<std::string, const Item*> itemByImage_;
    int paletteSize_ = -1;
    std::map<int, std::unique_ptr<Guest>> guests_;  ///< by id
    std::set<std::string> furnitureTabs_;
};

}  // namespace bellacove::validator
