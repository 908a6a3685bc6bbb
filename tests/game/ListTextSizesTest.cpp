#include "game/Testing/ListTextSizes.h"

#include <gtest/gtest.h>

namespace bellacove::game::qa {
namespace {

using engine::Element;

// A panel with a grid list of two rows, each with a description and a price inside a tag,
// and a title outside the list.
struct Panel {
    Element root{"Scene", engine::Space::Interface};  // paths start below it
    Element& title = root.child("Text_Title");
    Element& items = root.child("List").child("Items");
    Element* description[2];
    Element* price[2];
    Panel() {
        items.grid().columns = 1;
        for (int i = 0; i < 2; ++i) {
            Element& row = items.child("Row" + std::to_string(i));
            description[i] = &row.child("Text_Description");
            price[i] = &row.child("PriceTag").child("Text_Price");
        }
    }
};

TEST(ListTextSizesTest, NamesTheKindOfATextByItsListAndItsPathInTheCell) {
    Panel p;
    EXPECT_EQ(ListTextSizes::kindOf(*p.description[1]), "List/Items/*/Text_Description");
    EXPECT_EQ(ListTextSizes::kindOf(*p.price[0]), "List/Items/*/PriceTag/Text_Price");
    EXPECT_EQ(ListTextSizes::kindOf(p.title), "");
}

TEST(ListTextSizesTest, ReportsOnlyKindsDrawnAtMoreThanOneSize) {
    Panel p;
    ListTextSizes sizes;
    sizes.add(*p.description[0], 34);
    sizes.add(*p.description[1], 28);
    sizes.add(*p.price[0], 40);
    sizes.add(*p.price[1], 40);
    sizes.add(p.title, 58);
    sizes.add(p.title, 30);  // outside any list: sized alone
    auto m = sizes.mismatches();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, "List/Items/*/Text_Description");
    EXPECT_EQ(m[0].smallest, 28);
    EXPECT_EQ(m[0].smallElement, "List/Items/Row1/Text_Description");
    EXPECT_EQ(m[0].largest, 34);
    EXPECT_EQ(m[0].largeElement, "List/Items/Row0/Text_Description");
}

}  // namespace
}  // namespace bellacove::game::qa
