#pragma once
// What the economy depends on in the shipped tables, read through the game's own CSVReader:
// the shops, the dress items with their prices and styles, the guests and what they wear,
// their requests and the management steps.

#include <filesystem>
#include <string>
#include <vector>

namespace bellacove::economy {

class EconomyContent {
public:
    struct Shop {
        int id = 0;
        std::string name;  ///< English name, for the printed table
        int guestCash = 0;
    };
    struct Item {
        std::string image;
        std::string category;
        std::string style;  ///< "subCategory": what a wish is matched by
        int shop = 0;       ///< the shop id whose stock it is; 0 for none
        int price = 0;      ///< coins, and what a guest dressed in it pays towards
        bool startsOwned = false;
    };
    struct Part {
        std::string category;
        std::string wish;  ///< the wished-for image; "none" in free play
    };
    struct Request {
        int shop = 0;
        int guestId = 0;
        bool freePlay = false;
        std::vector<Part> parts;  ///< the part cells that are not "none", in column order
    };
    struct Guest {
        int id = 0;
        int shop = 0;
        std::vector<std::string> worn;  ///< her ten part images; never offered for her
    };
    struct Step {
        int id = 0;
        int shop = 0;
        int price = 0;         ///< cash
        std::string category;  ///< the tab whose pay it raises ("PriceUpgrade" + tab)
    };

    /// Reads Shop, Dress, GuestDress, Play and Management from `contentDir`/CSV. A missing
    /// table or a cell of the wrong kind throws engine::DataError.
    static EconomyContent load(const std::filesystem::path& contentDir);

    std::vector<Shop> shops;  ///< in level order
    std::vector<Item> items;  ///< in table order
    std::vector<Guest> guests;
    std::vector<Request> requests;  ///< one per play row, in table order
    std::vector<Step> steps;        ///< in table order
};

}  // namespace bellacove::economy
