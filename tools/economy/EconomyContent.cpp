#include "economy/EconomyContent.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::economy {

namespace {

using game::CSVReader;
using game::DataTable;

}  // namespace

EconomyContent EconomyContent::load(const std::filesystem::path& contentDir) {
    // The reader's resource paths ("CSV/Dress") resolve inside the chosen folder.
    CSVReader::setTextLoader([contentDir](std::string_view path) -> std::optional<std::string> {
        std::ifstream in(contentDir / (std::string(path) + ".csv"), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    });
    struct Restore {
        ~Restore() { CSVReader::setTextLoader({}); }
    } restore;

    EconomyContent content;
    for (const auto& row : CSVReader::Read("CSV/Shop")) {
        content.shops.push_back({row.Int("id"), row.Text("shopNameEn"), row.Int("guestCash")});
    }
    for (const auto& row : CSVReader::Read("CSV/Dress")) {
        content.items.push_back({row.Text("image"), row.Text("category"), row.Text("subCategory"),
                                 row.Int("shop"), row.Int("price"), row.Int("default") == 1});
    }
    for (const auto& row : CSVReader::Read("CSV/GuestDress")) {
        Guest guest{row.Int("id"), row.Int("shop"), {}};
        for (const char* column : {"body", "face_Eye", "face_Eyebrow", "face_Cheek", "face_Lips",
                                   "hair_Front", "hair_Back", "top", "bottom", "shoes"}) {
            guest.worn.push_back(row.Text(column));
        }
        content.guests.push_back(std::move(guest));
    }
    for (const auto& row : CSVReader::Read("CSV/Play")) {
        Request request{row.Int("shop"), row.Int("id"), row.Int("freePlay") != 0, {}};
        for (int k = 1; k <= 4; ++k) {
            const std::string column = "parts0" + std::to_string(k);
            const std::string category = row.Text(column);
            if (category != "none")
                request.parts.push_back({category, row.Text(column + "_Image")});
        }
        content.requests.push_back(std::move(request));
    }
    for (const auto& row : CSVReader::Read("CSV/Management")) {
        // A step raises the pay of the category its flag names: "save" + code is the key
        // savePriceUpgrade + category that the play reads.
        std::string code = row.Text("saveCode");
        const auto key = game::saved::managementFlag(code);
        if (const auto known = game::saved::find(key.name());
            known && known.info == &game::saved::priceUpgrade.info())
            code = known.suffix;
        content.steps.push_back({row.Int("id"), row.Int("shop"), row.Int("price"), code});
    }
    return content;
}

}  // namespace bellacove::economy
