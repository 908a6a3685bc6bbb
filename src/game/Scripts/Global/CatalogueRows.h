#pragma once
// The rows of the thirteen tables as the catalogue keeps them: one struct per table, one field
// per column the game reads, localised columns already chosen by the language. A cell that did
// not read as its kind keeps the data error it raised and throws it when taken, so a reader
// fails at the same cell, with the same file, line and column, as reading the table itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/DataError.h"

namespace bellacove::game {

/// A cell of a known kind, or the data error its reading raised.
template <class T>
class Checked {
public:
    Checked() = default;
    explicit Checked(T value) : value_(std::move(value)) {}
    static Checked failed(const engine::DataError& error) {
        Checked c;
        c.error_ = std::make_shared<const engine::DataError>(error);
        return c;
    }

    /// The value; throws the cell's engine::DataError when it did not read as T.
    const T& get() const {
        if (error_) throw *error_;
        return value_;
    }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }
    bool ok() const { return !error_; }

private:
    T value_{};
    std::shared_ptr<const engine::DataError> error_;
};

using CheckedInt = Checked<int32_t>;
using CheckedText = Checked<std::string>;

/// "CSV/Dress": one dress item.
struct DressRow {
    CheckedText image;
    CheckedText category;
    CheckedInt isDefault;  ///< column "default"
    CheckedInt shop;
    CheckedInt price;
    CheckedText subCategory;
    CheckedInt cashShop;
    CheckedInt cashOpenLevel;
    CheckedInt cashPrice;
    int line = 0;
};

/// "CSV/DressTab": one dress category, in tab-button order.
struct DressTabRow {
    CheckedText tab;
    CheckedText tabName;  ///< "tabName" + language
    CheckedInt shopping;
    CheckedText on;
    CheckedText palette;
    int line = 0;
};

/// "CSV/ColorPalette": one swatch.
struct ColorPaletteRow {
    CheckedText hexCode;
    int line = 0;
};

/// "CSV/Shop": one shop; the row index is the shop level.
struct ShopRow {
    CheckedInt id;
    CheckedText shopName;  ///< "shopName" + language
    CheckedInt maxTime;
    CheckedInt playerRate;
    CheckedInt adsRate;
    CheckedInt guestCash;
    int line = 0;
};

/// "CSV/Play": one kind of order.
struct PlayRow {
    CheckedInt shop;
    CheckedInt id;
    CheckedInt freePlay;
    std::array<CheckedText, 4> parts;       ///< "parts01" .. "parts04"
    std::array<CheckedText, 4> partsImage;  ///< "parts01_Image" .. "parts04_Image"
    int line = 0;
};

/// "CSV/GuestDress": one guest look.
struct GuestDressRow {
    /// The layer columns, in the order the guest lists keep them.
    static constexpr std::array<const char*, 10> kLayerColumns = {
        "body",       "face_Eye",  "face_Eyebrow", "face_Cheek", "face_Lips",
        "hair_Front", "hair_Back", "top",          "bottom",     "shoes"};

    CheckedInt shop;
    CheckedInt id;
    std::array<CheckedText, 10> layers;  ///< image names, columns kLayerColumns
    CheckedInt bodyColor;
    CheckedInt eyeColor;
    CheckedInt cheekColor;
    CheckedInt hairColor;
    int line = 0;

    /// The layer under one of kLayerColumns, else nullptr.
    const CheckedText* layer(std::string_view column) const {
        for (std::size_t k = 0; k < kLayerColumns.size(); ++k)
            if (column == kLayerColumns[k]) return &layers[k];
        return nullptr;
    }
};

/// "CSV/GuestMessage": one line a guest can say.
struct GuestMessageRow {
    CheckedText type;
    CheckedText message;  ///< "message" + language
    int line = 0;
};

/// "CSV/Furniture": one room piece.
struct FurnitureRow {
    CheckedText image;
    CheckedText category;
    CheckedInt level;
    CheckedInt price;
    CheckedText pos;
    int line = 0;
};

/// "CSV/FurnitureTab": one furniture category of the furniture shop.
struct FurnitureTabRow {
    CheckedText category;
    CheckedText message;  ///< "message" + language
    int line = 0;
};

/// "CSV/Management": one management step.
struct ManagementRow {
    CheckedInt shop;
    CheckedInt id;
    CheckedInt price;
    CheckedText description;  ///< "description" + language
    CheckedText image;
    CheckedText saveCode;
    int line = 0;
};

/// "CSV/DesignBag": one choosable bag part.
struct DesignBagRow {
    CheckedText category;
    CheckedText image;
    int line = 0;
};

/// "CSV/SystemMessage": one system message.
struct SystemMessageRow {
    CheckedInt id;
    CheckedText message;  ///< "message" + language
    int line = 0;
};

/// "CSV/Language": one offered interface language.
struct LanguageRow {
    CheckedText code;
    CheckedText language;
    CheckedText description;
    int line = 0;
};

}  // namespace bellacove::game
