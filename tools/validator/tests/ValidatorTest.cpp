// Runs bellacove-validate's command line on a small content folder that passes every check,
// then on copies broken in one way each, and compares the exact lines it prints.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "validator/ValidatorCli.h"

namespace bellacove::validator {
namespace {

namespace fs = std::filesystem;

// One row per id, each with an English and a Korean text, so that both language columns are
// filled. The row form "305,Text 305,문구" is quoted by the case that removes message 305, so the
// two must change together.
std::string systemMessages() {
    const int ids[] = {101, 102, 201, 202, 203, 205, 206, 207, 208, 209, 210, 302, 303, 304,
                       305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318,
                       319, 320, 321, 401, 402, 403, 404, 501, 502, 503, 504, 505, 601};
    std::string text = "id,messageEn,messageKo\n";
    for (int id : ids) text += std::to_string(id) + ",Text " + std::to_string(id) + ",문구\n";
    return text;
}

// Line numbers matter: the expected problems below name them.
std::map<std::string, std::string> soundTables() {
    // The tables refer to one another, so a change in one often needs a change in others. Guest
    // 101 asks for 109_D_Top02, for example, which Dress must list as stock within her reach, and
    // her hairColor 9 must be an index into the 17 palette rows, 0 to 16. The broken cases also
    // quote parts of these rows literally. The map is built anew on each call, so a test can edit
    // its copy freely.
    return {
        {"Language", "code,language,description\nEn,English,English\nKo,Korean,한국어\n"},
        {"SystemMessage", systemMessages()},
        {"Shop",
         "id,shopNameEn,shopNameKo,maxTime,playerRate,adsRate,guestCash\n"
         "1,First Shop,첫 가게,40,0,0,10\n"
         "2,Second Shop,둘째 가게,1200,9,8,20\n"},
        {"DressTab",
         "tab,tabNameEn,tabNameKo,shopping,on,palette\n"
         "Body,Body,몸,0,TRUE,TRUE\n"
         "Face_Eye,Eyes,눈,0,TRUE,TRUE\n"
         "Face_Eyebrow,Eyebrows,눈썹,0,TRUE,TRUE\n"
         "Face_Cheek,Cheeks,볼,0,TRUE,TRUE\n"
         "Face_Lips,Lips,입술,0,TRUE,FALSE\n"
         "Hair_Front,Bangs,앞머리,0,FALSE,TRUE\n"
         "Hair_Back,Hair,뒷머리,0,FALSE,TRUE\n"
         "Outer,Outerwear,아우터,1,FALSE,FALSE\n"
         "D_Top,Tops,상의,1,FALSE,FALSE\n"
         "D_Bottom,Bottoms,하의,1,FALSE,FALSE\n"
         "D_Socks,Socks,양말,1,FALSE,FALSE\n"
         "D_Shoes,Shoes,신발,1,FALSE,FALSE\n"
         "D_Hat,Hats,모자,1,FALSE,FALSE\n"},
        {"Dress",
         "image,category,default,shop,price,subCategory,cashShop,cashOpenLevel,cashPrice\n"
         "101_Body01,Body,1,0,0,Base,0,0,0\n"          // line 2
         "102_Face_Eye01,Face_Eye,1,0,0,Base,0,0,0\n"  // 3
         "102_Face_Eye08,Face_Eye,1,0,0,Base,0,0,0\n"  // 4
         "103_Face_Eyebrow01,Face_Eyebrow,1,0,0,Base,0,0,0\n"
         "104_Face_Cheek01,Face_Cheek,1,0,0,Base,0,0,0\n"
         "105_Face_Lips01,Face_Lips,1,0,0,Base,0,0,0\n"
         "106_Hair_Front07,Hair_Front,1,0,0,Base,0,0,0\n"
         "107_Hair_Back09,Hair_Back,1,0,0,Base,0,0,0\n"
         "108_Outer01,Outer,0,2,200,Chic,0,0,0\n"         // 10
         "109_D_Top01,D_Top,1,0,60,Casual,0,0,0\n"        // 11
         "109_D_Top02,D_Top,0,1,100,Lovely,0,0,0\n"       // 12
         "110_D_Bottom01,D_Bottom,1,0,60,Casual,0,0,0\n"  // 13
         "111_D_Socks01,D_Socks,1,0,30,Casual,0,0,0\n"
         "112_D_Shoes01,D_Shoes,1,0,70,Casual,0,0,0\n"
         "113_D_Hat01,D_Hat,1,0,50,Lovely,0,0,0\n"    // 16
         "113_D_Hat02,D_Hat,0,0,120,Glam,1,1,90\n"},  // 17: cash shop only
        {"ColorPalette",
         "hexCode\nfff1e8\nffe1cf\nf9d2b8\nf0bf9c\ne0a57f\nc98a62\na86d4a\n7d4e33\n"
         "c67958\n8a5a44\n5c3a2e\n3b2a2a\nb5835f\ne8c07d\nf2dcae\na0522d\nffa5a5\n"},
        {"GuestDress",
         "shop,id,body,face_Eye,face_Eyebrow,face_Cheek,face_Lips,hair_Front,hair_Back,top,"
         "bottom,shoes,bodyColor,eyeColor,cheekColor,hairColor\n"
         "1,101,101_Body01,102_Face_Eye01,103_Face_Eyebrow01,104_Face_Cheek01,105_Face_Lips01,"
         "106_Hair_Front07,107_Hair_Back09,109_D_Top01,110_D_Bottom01,112_D_Shoes01,0,8,16,9\n"
         "1,102,101_Body01,102_Face_Eye01,103_Face_Eyebrow01,104_Face_Cheek01,105_Face_Lips01,"
         "106_Hair_Front07,107_Hair_Back09,109_D_Top01,110_D_Bottom01,112_D_Shoes01,1,8,16,10\n"
         "2,201,101_Body01,102_Face_Eye01,103_Face_Eyebrow01,104_Face_Cheek01,105_Face_Lips01,"
         "106_Hair_Front07,107_Hair_Back09,109_D_Top02,110_D_Bottom01,112_D_Shoes01,2,8,16,11\n"},
        {"Play",
         "shop,id,freePlay,parts01,parts02,parts03,parts04,parts01_Image,parts02_Image,"
         "parts03_Image,parts04_Image\n"
         "1,101,0,D_Top,none,none,none,109_D_Top02,none,none,none\n"
         "1,102,1,D_Top,D_Hat,none,none,none,none,none,none\n"
         "2,201,0,Outer,D_Hat,none,none,108_Outer01,113_D_Hat01,none,none\n"},
        {"GuestMessage",
         "type,messageEn,messageKo\nSuccess,Lovely!,좋아요!\nFail,Not quite.,아쉬워요.\n"},
        {"Furniture",
         "image,category,level,price,pos\n"
         "Wall01,Wall,0,0,None\n"
         "Floor01,Floor,0,0,None\n"
         "Bed01,Furniture,0,0,Middle\n"
         "Chair01,Furniture,1,30,Middle\n"},
        {"FurnitureTab",
         "category,messageEn,messageKo\nWall,Wallpaper,벽지\nFloor,Flooring,바닥\n"
         "Furniture,Furniture,가구\n"},
        {"Management",
         "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
         "1,1,20,A counter.,계산대를 놓아요.,Shop01_Counter,PriceUpgradeD_Top\n"
         "2,2,50,A mirror.,거울을 세워요.,Shop02_Mirror,PriceUpgradeOuter\n"},
        {"DesignBag",
         "category,image\nBody,ShoppingBag_Body01\nHandle,ShoppingBag_Handle01\n"
         "Pattern,ShoppingBag_Pattern01\nPattern,ShoppingBag_Pattern02\n"},
    };
}

// What one run gave back. The summary written to the error stream is not kept.
struct Outcome {
    int status;
    std::vector<std::string> lines;
};

// The edit of one broken copy: `from` is replaced by `to` in the table (its first occurrence),
// or the whole table is `to` when `from` is empty.
struct Edit {
    std::string table;
    // Matched byte for byte, so it may span several lines or cells.
    std::string from;
    std::string to;
};

// Each test gets an empty folder of its own and a sound set of tables held in memory. Edits change
// only that set; validate writes it to disk and runs the command line on the folder. Sprites made
// with touch go straight to disk and stay there for later runs in the same test.
class ValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test is named like PrintsExactlyTheProblem/DuplicateImage, and the slash
        // would otherwise make a nested folder. The suite name is not part of the path, so two
        // tests on this fixture with the same name would share a folder.
        for (char& c : name) c = (c == '/') ? '_' : c;
        dir_ = fs::path(VALIDATOR_TEST_WORK) / name;
        // Files left by an earlier run would otherwise count as content, such as the table that
        // one test expects to be missing.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "CSV");
        tables_ = soundTables();
    }

    void edit(const Edit& e) {
        // at() throws for an unknown table name, where indexing would quietly add a new table.
        std::string& text = tables_.at(e.table);
        // An empty search text would match at position 0 and only insert, so it is given the
        // meaning of a full replacement. With both texts empty the file is written with no
        // content.
        if (e.from.empty()) {
            text = e.to;
            return;
        }
        const std::size_t at = text.find(e.from);
        // A pattern that no longer occurs fails the test instead of leaving the table sound. The
        // assertion returns only from this helper; the test body carries on and is still marked as
        // failed.
        ASSERT_NE(at, std::string::npos) << e.table << " has no " << e.from;
        text.replace(at, e.from.size(), e.to);
    }

    void touch(const std::string& resource) {
        // The resource name may contain folders, as in Icon/Room/I_Bed01.png, and the stream does
        // not create them.
        fs::create_directories((dir_ / resource).parent_path());
        std::ofstream(dir_ / resource) << "<svg/>";
    }

    // Can be called repeatedly: the tables are overwritten each time and other files are left
    // alone. A table erased after a first call would keep its file, so erase it before.
    Outcome validate(std::vector<std::string> extra = {}) {
        for (const auto& [name, text] : tables_) {
            // Binary mode writes the line ends as they stand in the strings. In text mode Windows
            // would turn every \n into \r\n, and carriage returns are themselves a reported
            // problem. The temporary stream closes at the end of the statement, so the file is
            // complete before the run.
            std::ofstream(dir_ / "CSV" / (name + ".csv"), std::ios::binary) << text;
        }
        std::vector<std::string> args = {"--content", dir_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, err;
        // The run happens in this initialiser, so the output stream is already filled when it is
        // split into lines below.
        Outcome outcome{ValidatorCli::run(args, out, err), {}};
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) outcome.lines.push_back(line);
        return outcome;
    }

    fs::path dir_;
    // File name without extension mapped to the full file text; nothing reaches the disk until
    // validate.
    std::map<std::string, std::string> tables_;
};

// The broken cases rest on this one: as the unedited tables print nothing, each line they print
// comes from their edit.
TEST_F(ValidatorTest, SoundContentPassesSilently) {
    const Outcome outcome = validate();
    EXPECT_EQ(outcome.lines, std::vector<std::string>{});
    EXPECT_EQ(outcome.status, 0);
}

// The expected lines are compared as a whole list, so their order counts as well as their text. In
// the cases below they run by file, then line, then column, whichever edit caused them.
struct BrokenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<Edit> edits;
    std::vector<std::string> expected;
};

// Test names and failure messages show the case's name rather than its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the folder and editing helpers of the fixture with GetParam, which supplies the case.
class BrokenContentTest : public ValidatorTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, PrintsExactlyTheProblem) {
    // Edits are applied in order to the same tables, so a later one searches the text that earlier
    // ones left. Validation runs once, after the last.
    for (const Edit& e : GetParam().edits) edit(e);
    const Outcome outcome = validate();
    EXPECT_EQ(outcome.lines, GetParam().expected);
    EXPECT_EQ(outcome.status, 1);
}

// One fault can print several lines: "Well, not quite." becomes two cells, so the line has 4 cells
// against 3 and " not quite." lands in the Korean column. Where only one line is wanted, related
// tables are edited along; ImageNameOffPattern renames the item in Play and GuestDress too, so no
// reference breaks. A missing column is placed just past the header: DressTab has 6 columns, so
// tabNameFr is reported at 1:7. For the free-play case, the only Outer item is stock of shop 2,
// while guest 102 belongs to shop 1.
const BrokenCase kBrokenCases[] = {
    // Format and cell kinds.
    {"TextCellThatReadsAsNumber",
     {{"ColorPalette", "c67958", "000000"}},
     {"CSV/ColorPalette.csv:10:1: text column hexCode holds \"000000\", which reads as a number"}},
    {"TextCellThatReadsAsNumberInAnotherLocale",
     {{"Dress", "0,1,100,Lovely,", "0,1,100,1.234.5,"}},
     {"CSV/Dress.csv:12:6: text column subCategory holds \"1.234.5\", which reads as a number "
      "where numbers are written 1.234,5"}},
    {"IntegerCellThatIsNoWholeNumber",
     {{"Dress", "0,1,100,Lovely,", "0,1,1e2,Lovely,"}, {"Shop", "1200,9,8,20", "1200,9,8, 20"}},
     {"CSV/Dress.csv:12:5: integer column price holds \"1e2\", which is not a whole number",
      "CSV/Shop.csv:3:7: integer column guestCash holds \" 20\"; write a plain whole number"}},
    {"CommaInsideText",
     {{"GuestMessage", "Not quite.", "Well, not quite."}},
     {"CSV/GuestMessage.csv:3:3: messageKo has no Korean text",
      "CSV/GuestMessage.csv:3:4: line has 4 cells, the header 3; write a comma inside a text as "
      "<c>"}},
    {"ByteOrderMarkCarriageReturnsAndSkippedLine",
     {{"FurnitureTab", "category,",
       "\xEF\xBB\xBF"
       "category,"},
      {"FurnitureTab", "Floor,Flooring,바닥\n", "Floor,Flooring,바닥\r\n,Rug,러그\n"}},
     {"CSV/FurnitureTab.csv:1:1: file starts with a byte-order mark; save it as UTF-8 without one",
      "CSV/FurnitureTab.csv:3:3: carriage return in the file; end lines with \\n alone",
      "CSV/FurnitureTab.csv:4:1: the reader skips this line: its first cell is empty"}},
    {"DoubleSlashVanishes",
     {{"Management", "A counter.", "A counter//desk."}},
     {"CSV/Management.csv:2:4: the reader deletes the \"//\" in this cell"}},

    // Names, ids and languages.
    {"DuplicateImage",
     {{"Dress", "109_D_Top02,D_Top,0,1,100,Lovely,0,0,0\n",
       "109_D_Top02,D_Top,0,1,100,Lovely,0,0,0\n109_D_Top02,D_Top,0,1,110,Casual,0,0,0\n"}},
     {"CSV/Dress.csv:13:1: image 109_D_Top02 repeats line 12"}},
    {"ImageNameOffPattern",
     {{"Dress", "109_D_Top02,", "109_Top02,"},
      {"Play", "109_D_Top02,", "109_Top02,"},
      {"GuestDress", "109_D_Top02,", "109_Top02,"}},
     {"CSV/Dress.csv:12:1: image 109_Top02 does not follow number_category_variant for D_Top "
      "(like 1NN_D_Top01)"}},
    {"MissingLanguageColumn",
     {{"GuestMessage", "", "type,messageEn\nSuccess,Lovely!\nFail,Not quite.\n"}},
     {"CSV/GuestMessage.csv:1:3: no column messageKo"}},
    {"EnglishLeftInKoreanColumn",
     {{"Shop", "둘째 가게", "Second Shop"}},
     {"CSV/Shop.csv:3:3: shopNameKo has no Korean text"}},
    {"NoFallbackLanguage",
     {{"Language", "En,English", "Fr,French"}},
     {"CSV/DressTab.csv:1:7: no column tabNameFr", "CSV/FurnitureTab.csv:1:4: no column messageFr",
      "CSV/GuestMessage.csv:1:4: no column messageFr",
      "CSV/Language.csv:1:1: no language has the code En, the fallback",
      "CSV/Management.csv:1:8: no column descriptionFr", "CSV/Shop.csv:1:8: no column shopNameFr",
      "CSV/SystemMessage.csv:1:4: no column messageFr"}},
    {"MissingSystemMessage",
     {{"SystemMessage", "305,Text 305,문구\n", ""}},
     {"CSV/SystemMessage.csv:1:1: no message 305 for the cat's guest alarm"}},

    // Contracts between tables.
    {"CategoryThatIsNoTab",
     {{"Dress", "108_Outer01,Outer,", "108_Outer01,Coat,"}},
     {"CSV/Dress.csv:10:1: image 108_Outer01 does not follow number_category_variant for Coat "
      "(like 1NN_Coat01)",
      "CSV/Dress.csv:10:2: category Coat is not a tab of CSV/DressTab",
      "CSV/Play.csv:4:8: parts01_Image 108_Outer01 is a Coat item, but parts01 asks for Outer"}},
    {"StockInTabThatIsNotForSale",
     {{"DressTab", "Outer,Outerwear,아우터,1,", "Outer,Outerwear,아우터,0,"}},
     {"CSV/Dress.csv:10:2: stock item of shop 2 has the category Outer, whose tab is not a "
      "shopping tab (\"shopping\" is not 1)",
      "CSV/Management.csv:3:7: saveCode PriceUpgradeOuter is not PriceUpgrade + a shopping tab "
      "of CSV/DressTab"}},
    {"GuestWithoutRequest",
     {{"Play", "2,201,0,Outer,D_Hat,none,none,108_Outer01,113_D_Hat01,none,none\n", ""}},
     {"CSV/GuestDress.csv:4:2: guest 201 has no request in CSV/Play"}},
    {"RequestOutOfReach",
     {{"Play", "1,101,0,D_Top,none,none,none,109_D_Top02,none,none,none",
       "1,101,0,Outer,D_Hat,none,none,108_Outer01,113_D_Hat02,none,none"}},
     {"CSV/Play.csv:2:8: parts01_Image 108_Outer01 is out of reach: it is stock of shop 2 "
      "(level 1), after guest 101's shop (level 0)",
      "CSV/Play.csv:2:9: parts02_Image 113_D_Hat02 is out of reach: it is sold only in the cash "
      "shop, so the player may not own it"}},
    {"RequestForWhatSheWears",
     {{"Play", "2,201,0,Outer,D_Hat,none,none,108_Outer01",
       "2,201,0,D_Top,D_Hat,none,none,109_D_Top02"}},
     {"CSV/Play.csv:4:8: parts01_Image 109_D_Top02 is what guest 201 already wears; it never "
      "shows in her inventory"}},
    {"FreePlayWithNothingToChoose",
     {{"Play", "1,102,1,D_Top,D_Hat,", "1,102,1,D_Top,Outer,"}},
     {"CSV/Play.csv:3:5: free-play part Outer has no item in reach that guest 102 does not "
      "already wear"}},
    {"GuestColourBeyondPalette",
     {{"GuestDress", "112_D_Shoes01,1,8,16,10", "112_D_Shoes01,1,17,16,10"}},
     {"CSV/GuestDress.csv:3:14: eyeColor 17 is not a palette index (0 to 16)"}},
    {"NoStartingRoom",
     {{"Furniture", "",
       "image,category,level,price,pos\nWall02,Wall,0,0,None\nFloor01,Floor,0,0,None\n"
       "Chair01,Furniture,1,30,Middle\n"}},
     {"CSV/Furniture.csv:1:1: no Wall01, the room's default Wall",
      "CSV/Furniture.csv:1:3: no starting furniture: no piece besides walls and floors has level "
      "0"}},
    {"BagDefaultNotFirst",
     {{"DesignBag", "Pattern,ShoppingBag_Pattern01\nPattern,ShoppingBag_Pattern02\n",
       "Pattern,ShoppingBag_Pattern02\nPattern,ShoppingBag_Pattern01\n"}},
     {"CSV/DesignBag.csv:4:2: the first Pattern is ShoppingBag_Pattern02; the default "
      "ShoppingBag_Pattern01 comes first"}},
    {"EmptyTable", {{"DesignBag", "", ""}}, {"CSV/DesignBag.csv:1:1: table has no rows"}},
};

// The name function labels each test with its case; by default they would be numbered, and a
// failure would show only an index.
INSTANTIATE_TEST_SUITE_P(Validator, BrokenContentTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder holds no sprites at first, so the same content passes without the option and fails
// with it.
TEST_F(ValidatorTest, ResourcesAreCheckedOnlyWhenAsked) {
    const std::string bed = "CSV/Furniture.csv:4:1: no sprite Room/Bed01 (.svg or .png)";
    const std::string bedIcon = "CSV/Furniture.csv:4:1: no sprite Icon/Room/I_Bed01 (.svg or .png)";
    EXPECT_EQ(validate().status, 0);

    // The total is 32 + 13 + 2 + 2 + 2 + 8 + 12 = 71 lines. The two free-play sprites come from
    // guest 102, who asks for D_Top and D_Hat. Adding a row to one of these tables changes the
    // sum.
    Outcome outcome = validate({"--resources"});
    EXPECT_EQ(outcome.status, 1);
    // Two sprites per item, one per tab, shop, management step and free-play part, two per
    // piece of furniture and three per bag part.
    EXPECT_EQ(outcome.lines.size(), 16u * 2 + 13 + 2 + 2 + 2 + 4 * 2 + 4 * 3);
    EXPECT_NE(std::find(outcome.lines.begin(), outcome.lines.end(), bed), outcome.lines.end());

    // One file is an .svg and the other a .png, so both accepted extensions are covered. They
    // survive the next call, which rewrites only the tables.
    touch("Room/Bed01.svg");
    touch("Icon/Room/I_Bed01.png");
    outcome = validate({"--resources"});
    EXPECT_EQ(std::find(outcome.lines.begin(), outcome.lines.end(), bed), outcome.lines.end());
    EXPECT_EQ(std::find(outcome.lines.begin(), outcome.lines.end(), bedIcon), outcome.lines.end());
}

TEST_F(ValidatorTest, MissingFileAndBadArguments) {
    // The lambda erases the table before the first validation, so its file is never written, and
    // still lets the outcome be const.
    const Outcome outcome = [&] {
        tables_.erase("GuestMessage");
        return validate();
    }();
    // Line and column are 0 because there is no file to point into. The missing table gives this
    // one line and no follow-up problems elsewhere.
    EXPECT_EQ(outcome.lines,
              std::vector<std::string>{"CSV/GuestMessage.csv:0:0: table is missing"});
    EXPECT_EQ(outcome.status, 1);

    std::ostringstream out, err;
    // Status 2 keeps a wrong call apart from faulty content, which gives 1. The unknown option is
    // refused before a folder is looked at; the second call has valid options but names a folder
    // that was never created.
    EXPECT_EQ(ValidatorCli::run({"--bogus"}, out, err), 2);
    EXPECT_EQ(ValidatorCli::run({"--content", (dir_ / "nowhere").string()}, out, err), 2);
}

}  // namespace
}  // namespace bellacove::validator
