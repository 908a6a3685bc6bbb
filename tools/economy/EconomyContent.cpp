/*
 * Turns five of the game's CSV tables into plain vectors of ints and strings. The load points the
 * game's static CSV reader at files under the given folder, walks the catalogue table by table and
 * reads every checked cell through its dereference. The result holds its own copies, so it stays
 * usable after the reader has been reset.
 */
#include "economy/EconomyContent.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::economy {

namespace {

using game::CSVReader;

}  // namespace

EconomyContent EconomyContent::load(const std::filesystem::path& contentDir) {
    // The reader's resource paths ("CSV/Dress") resolve inside the chosen folder.
    CSVReader::setTextLoader([contentDir](std::string_view path) -> std::optional<std::string> {
        std::ifstream in(contentDir / (std::string(path) + ".csv"), std::ios::binary);
        // An unopenable file yields nullopt, not empty text, so a missing table stays distinct
        // from an empty one.
        if (!in) return std::nullopt;
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    });
    // Runs on every way out, a throwing cell included, so the loader bound to this folder does not
    // outlive the call.
    struct Restore {
        ~Restore() { CSVReader::setTextLoader({}); }
    } restore;

    using game::Catalogue;
    EconomyContent content;
    for (const game::ShopRow& row : Catalogue::shops("En"))
        content.shops.push_back({*row.id, *row.shopName, *row.guestCash});
    for (const game::DressRow& row : Catalogue::dress()) {
        content.items.push_back({*row.image, *row.category, *row.subCategory, *row.shop, *row.price,
                                 *row.isDefault == 1});
    }
    for (const game::GuestDressRow& row : Catalogue::guestDress()) {
        Guest guest{*row.id, *row.shop, {}};
        for (const game::CheckedText& layer : row.layers) guest.worn.push_back(*layer);
        content.guests.push_back(std::move(guest));
    }
    for (const game::PlayRow& row : Catalogue::plays()) {
        Request request{*row.shop, *row.id, *row.freePlay != 0, {}};
        for (std::size_t k = 0; k < row.parts.size(); ++k) {
            const std::string& category = *row.parts[k];
            // Category and wish share the column index k; skipping a column drops both, so the
            // pairs stay aligned.
            if (category != "none") request.parts.push_back({category, *row.partsImage[k]});
        }
        content.requests.push_back(std::move(request));
    }
    for (const game::ManagementRow& row : Catalogue::management("En")) {
        // A step raises the pay of the category its flag names: "save" + code is the key
        // savePriceUpgrade + category that the play reads.
        std::string code = *row.saveCode;
        const auto key = game::saved::managementFlag(code);
        // A code outside the price-upgrade family is kept as it stands.
        if (const auto known = game::saved::find(key.name());
            known && known.info == &game::saved::priceUpgrade.info())
            code = known.suffix;
        content.steps.push_back({*row.id, *row.shop, *row.price, code});
    }
    return content;
}

}  // namespace bellacove::economy
