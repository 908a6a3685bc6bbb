// The catalogue keeps each table once per content and language, and a broken cell still ends
// its reader where reading the table itself would have: at that cell, with its file, line and
// column.

#include "game/Scripts/Global/Catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/DataError.h"
#include "game/Scripts/Global/CSVReader.h"

namespace bellacove::game {
namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void TearDown() override { CSVReader::setTextLoader({}); }

    /// Serves `tables` (path -> text) and counts the loads of each path from now on.
    void serve(std::map<std::string, std::string> tables) {
        tables_ = std::move(tables);
        loads_.clear();
        CSVReader::setTextLoader([this](std::string_view path) -> std::optional<std::string> {
            ++loads_[std::string(path)];
            auto it = tables_.find(std::string(path));
            if (it == tables_.end()) return std::nullopt;
            return it->second;
        });
    }

    std::string failure(const auto& take) {
        try {
            take();
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return "no data error";
    }

    std::map<std::string, std::string> tables_;
    std::map<std::string, int> loads_;
};

TEST_F(CatalogueTest, KeepsEachTableUntilTheContentOrTheLanguageChanges) {
    serve({{"CSV/Shop",
            "id,shopNameEn,shopNameKo,maxTime,playerRate,adsRate,guestCash\n"
            "1,Corner,Kko,30,3,4,10\n2,Avenue,Ga,40,4,5,20\n"}});
    const auto& shops = Catalogue::shops("En");
    ASSERT_EQ(shops.size(), 2u);
    EXPECT_EQ(*shops[1].id, 2);
    EXPECT_EQ(*shops[1].shopName, "Avenue");
    EXPECT_EQ(*shops[1].guestCash, 20);
    EXPECT_EQ(shops[1].line, 3);
    Catalogue::shops("En");
    EXPECT_EQ(loads_["CSV/Shop"], 1);

    // Another language reads the table again with its own column.
    EXPECT_EQ(*Catalogue::shops("Ko")[0].shopName, "Kko");
    EXPECT_EQ(loads_["CSV/Shop"], 2);

    // New content (a new loader, as a new game sets) is read again.
    serve({{"CSV/Shop", "id,shopNameEn,maxTime,playerRate,adsRate,guestCash\n7,New,1,1,1,1\n"}});
    ASSERT_EQ(Catalogue::shops("En").size(), 1u);
    EXPECT_EQ(*Catalogue::shops("En")[0].id, 7);
    EXPECT_EQ(loads_["CSV/Shop"], 1);
}

TEST_F(CatalogueTest, ABrokenCellFailsOnlyWhenItsFieldIsTaken) {
    serve({{"CSV/Dress",
            "image,category,default,shop,price\n"
            "101_Body01,Body,1,0,0\n"
            "109_D_Top02,D_Top,0,1,ten\n"}});
    const auto& dress = Catalogue::dress();
    ASSERT_EQ(dress.size(), 2u);
    EXPECT_EQ(*dress[0].price, 0);
    // The rest of the broken row reads, so a reader that never takes the price goes on.
    EXPECT_EQ(*dress[1].image, "109_D_Top02");
    EXPECT_EQ(*dress[1].shop, 1);
    EXPECT_FALSE(dress[1].price.ok());
    EXPECT_EQ(failure([&] { *dress[1].price; }),
              "CSV/Dress:3:5: column \"price\" holds the text \"ten\", expected an integer");
    // A column the table lacks fails at the first row that is asked for it.
    EXPECT_EQ(failure([&] { *dress[0].subCategory; }),
              "CSV/Dress:2: no column \"subCategory\" in the header");
    // An integer where text belongs.
    serve({{"CSV/ColorPalette", "hexCode\nc67958\n123456\n"}});
    EXPECT_EQ(failure([] { *Catalogue::colorPalette()[1].hexCode; }),
              "CSV/ColorPalette:3:1: column \"hexCode\" holds the integer 123456, expected text");
}

TEST_F(CatalogueTest, ATableThatCannotBeReadFailsAtEveryAccess) {
    serve({});
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(failure([] { Catalogue::furniture(); }), "CSV/Furniture: table not found");
    EXPECT_EQ(loads_["CSV/Furniture"], 1);
    // Once the content has the table, it reads.
    serve({{"CSV/Furniture", "image,category,level,price,pos\nBed01,Furniture,0,0,Bottom\n"}});
    EXPECT_EQ(*Catalogue::furniture()[0].pos, "Bottom");
}

TEST_F(CatalogueTest, LocalisedColumnsFollowTheLanguage) {
    serve({{"CSV/SystemMessage", "id,messageEn,messageJa\n1,Hello,Konnichiwa\n"},
           {"CSV/DressTab", "tab,tabNameEn,shopping,on,palette\nBody,Body,0,TRUE,TRUE\n"},
           {"CSV/FurnitureTab", "category,messageEn\nWall,Walls\n"}});
    EXPECT_EQ(*Catalogue::systemMessages("Ja")[0].message, "Konnichiwa");
    EXPECT_EQ(*Catalogue::systemMessages("En")[0].message, "Hello");
    EXPECT_EQ(*Catalogue::dressTabs("En")[0].tabName, "Body");
    EXPECT_EQ(*Catalogue::dressTabs("En")[0].on, "TRUE");
    // A language without its column fails where the localised text is taken, not before.
    const auto& tabs = Catalogue::furnitureTabs("Fr");
    EXPECT_EQ(*tabs[0].category, "Wall");
    EXPECT_EQ(failure([&] { *tabs[0].message; }),
              "CSV/FurnitureTab:2: no column \"messageFr\" in the header");
}

}  // namespace
}  // namespace bellacove::game
