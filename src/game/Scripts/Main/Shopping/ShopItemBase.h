#pragma once
// What a shop's list cell is: hidden when created, and each time it shows it reads its
// catalogue position from its own name (set by its manager) and prices itself against the
// wallet, pressable only when affordable.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShopItemBase : public engine::Component {
public:
    engine::Element* textPrice = nullptr;

    std::string_view typeName() const override { return typeName_; }
    void onCreate() override;

protected:
    explicit ShopItemBase(std::string_view typeName);

    /// This cell's catalogue position, when its name is one of `count`.
    std::optional<size_t> position(size_t count) const;
    /// The price label, and presses only while the wallet covers the price.
    void showPrice(int price, std::string_view moneyType);

private:
    std::string_view typeName_;
};

/// A cell of a shop that lists only what is for sale: it prices itself from its shop's
/// class-wide price list, at its position.
class ListedShopItem : public ShopItemBase {
public:
    void onEnable() override;

protected:
    ListedShopItem(std::string_view typeName, const std::vector<int>& prices,
                   std::string_view moneyType);

private:
    const std::vector<int>& prices_;
    std::string_view moneyType_;
};

}  // namespace bellacove::game
