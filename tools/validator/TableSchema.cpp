/*
 * Keeps the one list of content tables with the columns and cell kinds of each, and turns an entry
 * of it into the full column names for a set of languages. The small helpers exist only to keep
 * the list readable. The list is built once and shared, lookups hand out pointers into it, and
 * expansion copies columns out, so no caller changes it.
 */
#include "validator/TableSchema.h"

namespace bellacove::validator {

namespace {

ColumnSpec i(std::string name) {
    return {std::move(name), Kind::Int};
}
ColumnSpec t(std::string name) {
    return {std::move(name), Kind::Text};
}
ColumnSpec localised(std::string base) {
    return {std::move(base), Kind::Text, true};
}
// A note for the artists ("look"): optional, but when present it must still read as text.
ColumnSpec note(std::string name) {
    // The first false marks the name as complete, so no language code is added; the second lets
    // the column be absent.
    return {std::move(name), Kind::Text, false, false};
}

}  // namespace

const std::vector<TableSpec>& TableSchema::tables() {
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid.
    static const std::vector<TableSpec> kTables = {
        {"Language", {t("code"), t("language"), t("description")}},
        {"SystemMessage", {i("id"), localised("message")}},
        {"Shop",
         {i("id"), localised("shopName"), i("maxTime"), i("playerRate"), i("adsRate"),
          i("guestCash")}},
        {"DressTab", {t("tab"), localised("tabName"), i("shopping"), t("on"), t("palette")}},
        {"Dress",
         {t("image"), t("category"), i("default"), i("shop"), i("price"), t("subCategory"),
          i("cashShop"), i("cashOpenLevel"), i("cashPrice"), note("look")}},
        {"ColorPalette", {t("hexCode")}},
        {"GuestDress",
         {i("shop"), i("id"), t("body"), t("face_Eye"), t("face_Eyebrow"), t("face_Cheek"),
          t("face_Lips"), t("hair_Front"), t("hair_Back"), t("top"), t("bottom"), t("shoes"),
          i("bodyColor"), i("eyeColor"), i("cheekColor"), i("hairColor")}},
        {"Play",
         {i("shop"), i("id"), i("freePlay"), t("parts01"), t("parts02"), t("parts03"), t("parts04"),
          t("parts01_Image"), t("parts02_Image"), t("parts03_Image"), t("parts04_Image")}},
        {"GuestMessage", {t("type"), localised("message")}},
        {"Furniture", {t("image"), t("category"), i("level"), i("price"), t("pos"), note("look")}},
        {"FurnitureTab", {t("category"), localised("message")}},
        {"Management",
         {i("shop"), i("id"), i("price"), localised("description"), t("image"), t("saveCode")}},
        {"DesignBag", {t("category"), t("image"), note("look")}},
    };
    return kTables;
}

const TableSpec* TableSchema::find(std::string_view table) {
    // The match is exact and case-sensitive; an unknown name gives null, so the caller must test
    // the result.
    for (const TableSpec& entry : tables()) {
        if (entry.name == table) return &entry;
    }
    return nullptr;
}

std::vector<ColumnSpec> TableSchema::expand(const TableSpec& entry,
                                            const std::vector<std::string>& codes) {
    std::vector<ColumnSpec> out;
    for (const ColumnSpec& column : entry.columns) {
        if (!column.localised) {
            out.push_back(column);
            continue;
        }
        // With the codes En and Ko, "message" becomes messageEn and messageKo; with no codes the
        // column disappears. The copies stay marked as localised although their names are now
        // complete, so expanding them again would give messageEnEn.
        for (const std::string& code : codes) {
            out.push_back({column.name + code, column.kind, true, column.required});
        }
    }
    return out;
}

}  // namespace bellacove::validator
