// The shopping-bag designer and the other views of the bag, played on a small bag table with
// a category the bag has no layer for: the defaults of a new save, each choice drawn and
// saved at once, the shop's name typed (with an IME composition, tags, a length limit) and
// saved as typed, the packing bag drawn from the store each time it shows, blank names in
// any script, and the name kept inside the bag's plate.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "PlayFixture.h"
#include "engine/RichText.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/TextDrawer.h"
#include "engine/sdl/TextLayout.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/DesignBag/DesignBagManager.h"
#include "game/Scripts/Main/DesignBag/ShopName.h"
#include "game/Scripts/Main/Main/InteriorManager.h"
#include "game/Scripts/Main/Main/MainManager.h"

namespace bellacove::game::testing {
namespace {

constexpr const char* kBagTable =
    "category,image,look\n"
    "Body,ShoppingBag_Body01,white\n"
    "Body,ShoppingBag_Body02,pink\n"
    "Handle,ShoppingBag_Handle01,ribbon\n"
    "Handle,ShoppingBag_Handle02,rope\n"
    "Pattern,ShoppingBag_Pattern01,bows\n"
    "Pattern,ShoppingBag_Pattern02,dots\n"
    "Sticker,ShoppingBag_Sticker01,star\n";

/// What a reader sees of a rich text: its runs joined, without the joiners escaping adds.
std::string shown(const std::string& rich) {
    std::string joined;
    for (const auto& run : engine::parseRichText(rich, engine::Color::black())) joined += run.text;
    const std::string joiner = "\u2060";
    for (size_t at; (at = joined.find(joiner)) != std::string::npos;)
        joined.erase(at, joiner.size());
    return joined;
}

class DesignBagTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        writeContent("CSV/DesignBag.csv", kBagTable);
        writeContent("CSV/SystemMessage.csv",
                     std::string(kPlaySystemMessage) + "208,Bag Design,Gabang\n");
    }

    /// The third shop's hub, the hints put away.
    void enterThirdShop() {
        enterShop();
        saved::myLevel.set(2);
        saved::tutorialDesignBag.set(1);
        saved::tutorialDressUp.set(1);
        game().relaunch();
        game().run(2.5);
        ASSERT_EQ(host().sceneName(), "Main");
        if (MainManager::instance) MainManager::instance->Btn_CloseGoals();
        game().frames(1);
    }

    DesignBagManager& designer() { return *DesignBagManager::instance; }

    void openDesigner() {
        tap(host().find("Canvas/HubButtons/Btn_DesignBag"));
        ASSERT_TRUE(designer().panel_DesignBag->activeInTree());
    }

    void typeName(const std::string& text) {
        tap(designer().textInputName);
        host().textInput(text);
        game().frames(1);
    }

    /// The text drawn for `e` this frame (a field: with its composition and caret).
    std::string drawnText(const engine::Element* e) {
        for (const auto& command : host().buildDrawList().commands)
            if (auto* t = std::get_if<engine::DrawText>(&command); t && t->source == e) {
                std::string s;
                for (const auto& run : t->runs) s += run.text;
                return s;
            }
        return "<not drawn>";
    }
};

TEST_F(DesignBagTest, TheFirstCreationWritesTheDefaultsALaterOneKeepsTheSavedDesign) {
    enterShop();
    EXPECT_EQ(saved::designBagBody.get(), "ShoppingBag_Body01");
    EXPECT_EQ(saved::designBagHandle.get(), "ShoppingBag_Handle01");
    EXPECT_EQ(saved::designBagPattern.get(), "ShoppingBag_Pattern01");
    EXPECT_FALSE(saved::shopName.has());

    // Only the body's key tells a new save: with it present nothing is written again.
    saved::designBagBody.set("ShoppingBag_Body02");
    saved::designBagHandle.erase();
    game().relaunch();
    game().run(2.5);
    ASSERT_EQ(host().sceneName(), "Main");
    EXPECT_EQ(saved::designBagBody.get(), "ShoppingBag_Body02");
    EXPECT_FALSE(saved::designBagHandle.has());
}

TEST_F(DesignBagTest, TheHubButtonOpensTheDesignerFromTheThirdShopOn) {
    enterShop();
    EXPECT_FALSE(host().find("Canvas/HubButtons/Btn_DesignBag")->activeInTree());
    EXPECT_FALSE(designer().panel_DesignBag->activeInTree());
    enterThirdShop();
    game().audio().clear();
    openDesigner();
    EXPECT_EQ(designer().textTitle->text().text, "● Bag Design");
    ASSERT_EQ(game().audio().events().size(), 1u);
    EXPECT_EQ(game().audio().events()[0].path, "Sound/Paper");
    ASSERT_EQ(designer().btnList_Item.size(), 7u);
    EXPECT_EQ(designer().btnList_Item[3]->name(), "ShoppingBag_Handle02");
    EXPECT_EQ(designer().btnList_Item[3]->sprite().path, "DesignBag/I_ShoppingBag_Handle02");
    EXPECT_EQ(designer().image_BagBody->sprite().path, "DesignBag/ShoppingBag_Body01");
    tap(host().find("Canvas/Panel_DesignBag/Card/Btn_Close"));
    EXPECT_FALSE(designer().panel_DesignBag->activeInTree());
}

TEST_F(DesignBagTest, EachChoiceIsDrawnAndSavedAtOnce) {
    enterThirdShop();
    openDesigner();
    struct Choice {
        int button;
        const char* key;
        engine::Element* DesignBagManager::*layer;  ///< nullptr: the bag has no such layer
    };
    const Choice choices[] = {
        {1, "saveDesignBagBody", &DesignBagManager::image_BagBody},
        {3, "saveDesignBagHandle", &DesignBagManager::image_BagHandle},
        {5, "saveDesignBagPattern", &DesignBagManager::image_BagPattern},
        {6, "saveDesignBagSticker", nullptr},
    };
    for (const Choice& c : choices) {
        engine::Element* button = designer().btnList_Item[static_cast<size_t>(c.button)];
        ASSERT_TRUE(host().reveal(*button)) << c.key;
        const std::string before = designer().image_BagBody->sprite().path +
                                   designer().image_BagHandle->sprite().path +
                                   designer().image_BagPattern->sprite().path;
        tap(button);
        EXPECT_EQ(prefs().getString(c.key), button->name()) << c.key;
        EXPECT_EQ(designer().strCategory, std::string(c.key).substr(13)) << c.key;
        EXPECT_EQ(designer().index, c.button);
        if (c.layer)
            EXPECT_EQ((designer().*c.layer)->sprite().path, "DesignBag/" + button->name());
        else
            EXPECT_EQ(designer().image_BagBody->sprite().path +
                          designer().image_BagHandle->sprite().path +
                          designer().image_BagPattern->sprite().path,
                      before);
        // The saved choice of its category is the one framed in the list.
        EXPECT_EQ(button->parent()->sprite().path, "UI/Frame_Item_Selected") << c.key;
    }
    EXPECT_EQ(designer().btnList_Item[0]->parent()->sprite().path, "UI/Frame_Item");
    EXPECT_EQ(saved::designBagBody.get(), "ShoppingBag_Body02");
}

TEST_F(DesignBagTest, TheNameIsSavedAsTypedAndPrintedLiterally) {
    enterThirdShop();
    openDesigner();
    const std::string names[] = {
        "벨라 옷가게",  // Hangul with a blank
        "<b>Ro</b>",    // a tag of hers is letters
        "  ",           // blanks are kept as they are
    };
    for (const std::string& name : names) {
        typeName(name);
        tap(host().find("Canvas/Panel_DesignBag/Card/Btn_SaveName"));
        EXPECT_EQ(saved::shopName.get(), name);
        EXPECT_EQ(shown(designer().textBagName->text().text), name);
        EXPECT_EQ(designer().textInputName->textInput().text, "");
    }
    // Saving with nothing typed stores the empty name.
    tap(host().find("Canvas/Panel_DesignBag/Card/Btn_SaveName"));
    EXPECT_TRUE(saved::shopName.has());
    EXPECT_EQ(saved::shopName.get(), "");
    EXPECT_EQ(designer().textBagName->text().text, "");

    // The field stops at its limit; a control character never gets in.
    typeName("ABCDE\tFGHIJKLMNOP");
    EXPECT_EQ(designer().textInputName->textInput().text, "ABCDEFGHIJ");
    // Opening the designer again starts from an empty field.
    tap(host().find("Canvas/Panel_DesignBag/Card/Btn_Close"));
    openDesigner();
    EXPECT_EQ(designer().textInputName->textInput().text, "");
}

TEST_F(DesignBagTest, TheFieldShowsWhatTheImeComposesAsLetters) {
    enterThirdShop();
    openDesigner();
    typeName("벨라");
    host().textEditing("옷");
    EXPECT_EQ(shown(drawnText(designer().textInputName)), "벨라옷|")
        << "the composition follows the committed text";
    host().textEditing("<b>");
    EXPECT_EQ(shown(drawnText(designer().textInputName)), "벨라<b>|");
    host().textInput("가");
    game().frames(1);
    EXPECT_EQ(designer().textInputName->textInput().text, "벨라가");
    EXPECT_EQ(shown(drawnText(designer().textInputName)), "벨라가|");
}

TEST_F(DesignBagTest, ThePackingBagIsDrawnFromTheStoreEachTimeItShows) {
    enterThirdShop();
    struct Design {
        const char* body;
        const char* pattern;
        const char* name;
    };
    const Design designs[] = {{"ShoppingBag_Body02", "ShoppingBag_Pattern02", "Rose"},
                              {"ShoppingBag_Body01", "ShoppingBag_Pattern01", ""}};
    for (const Design& d : designs) {
        // Written behind the designer's back: the views read the store, nobody tells them.
        saved::designBagBody.set(d.body);
        saved::designBagPattern.set(d.pattern);
        saved::shopName.set(d.name);
        handOver(1, 1);
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        choose(offered().at(0));
        choose(offered().at(0));
        game().run(1.5);
        tap(play().btn_Confirm_DoPacking);
        EXPECT_EQ(play().image_BagBody->sprite().path, std::string("DesignBag/") + d.body);
        EXPECT_EQ(play().image_BagPattern->sprite().path, std::string("DesignBag/") + d.pattern);
        EXPECT_EQ(play().image_SmallBagBody->sprite().path,
                  std::string("DesignBag/Small_") + d.body);
        EXPECT_EQ(engine::plainText(play().textBagName->text().text), d.name);
        game().run(4);
        tap(play().btn_PackingEnd);
        EXPECT_TRUE(play().image_SmallDesignBag->activeInTree());
        game().run(3);
        tap(play().btn_PlayEnd);
    }
}

TEST_F(DesignBagTest, ANameOfOnlyWhiteSpaceInAnyScriptShowsTheDefaultName) {
    struct Case {
        const char* name;
        bool blank;
    };
    const Case cases[] = {
        {"", true},
        {" \t", true},
        {"\u3000", true},              // ideographic space
        {"\u00A0\u00A0", true},        // no-break spaces
        {"\u2003\u202F\u205F", true},  // em, narrow no-break, mathematical spaces
        {"\u3000가\u3000", false},
        {"\xff", false},  // not text at all, but something was typed
    };
    for (const Case& c : cases) EXPECT_EQ(isBlankShopName(c.name), c.blank) << c.name;

    enterThirdShop();
    saved::shopName.set("\u3000\u00A0");
    EXPECT_EQ(InteriorManager::shownShopName(), InteriorManager::kDefaultShopName);
    handOver(1, 1);
    tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
    EXPECT_EQ(engine::plainText(play().textShopName->text().text),
              InteriorManager::kDefaultShopName);
    choose(offered().at(0));
    choose(offered().at(0));
    game().run(1.5);
    tap(play().btn_Confirm_DoPacking);
    // The bag prints the stored name itself: no default on the bag.
    EXPECT_EQ(shown(play().textBagName->text().text), "\u3000\u00A0");
}

TEST_F(DesignBagTest, ANameAtTheLimitStaysInsideTheBagsPlate) {
    options().screen = {1080, 1920};
    enterThirdShop();
    const std::string widest[] = {
        "WWWWWWWWWW", "ＷＷＷＷＷＷＷＷＷＷ", "벨라코브옷가게벨라코", "👗👗👗👗👗👗👗👗👗👗",
        "Rose 👗✨",    "Bella Cove",
    };
    std::unique_ptr<engine::sdl::HeadlessRenderer> renderer;
    for (const std::string& name : widest) {
        saved::shopName.set(name);
        handOver(1, 1);
        tap(host().find("Canvas/Play/Panel_PlayInfo/Card/Btn_StartPlay"));
        choose(offered().at(0));
        choose(offered().at(0));
        game().run(1.5);
        tap(play().btn_Confirm_DoPacking);
        engine::DrawList frame = host().buildDrawList();
        if (!renderer)
            renderer = std::make_unique<engine::sdl::HeadlessRenderer>(game().resources(),
                                                                       frame.width, frame.height);
        bool found = false;
        for (const auto& t : renderer->sdlRenderer().textsAsDrawn(frame)) {
            if (t.source != play().textBagName) continue;
            found = true;
            engine::sdl::TextLayout layout = renderer->sdlRenderer().text().layoutOf(t);
            EXPECT_TRUE(layout.fits()) << name << " spills out of the plate";
            EXPECT_GE(layout.px(), 12) << name << " is printed too small to read";
        }
        EXPECT_TRUE(found) << name;
        play().Btn_ClosePlay();
        game().frames(1);
    }
}

}  // namespace
}  // namespace bellacove::game::testing
