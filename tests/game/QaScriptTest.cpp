// The QA driver's script language: parsing every command, the strict date-times, the
// address forms, and resolving addresses against a live scene with useful errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Host.h"
#include "game/Testing/IsoDateTime.h"
#include "game/Testing/QaAddress.h"
#include "game/Testing/QaFinder.h"
#include "game/Testing/QaScript.h"

namespace bellacove::game::qa {
namespace {

using ::testing::HasSubstr;
using Kind = QaCommand::Kind;

// Parses a script expected to hold exactly one command. The checks are EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value. On a failed parse the caller
// gets a default QaCommand, so the test carries on and may report follow-on failures too.
QaCommand parseOne(const std::string& line) {
    QaScript s = QaScript::parse(line);
    EXPECT_TRUE(s.errors.empty()) << line << ": " << (s.errors.empty() ? "" : s.errors[0].message);
    EXPECT_EQ(s.commands.size(), 1u) << line;
    return s.commands.empty() ? QaCommand{} : s.commands[0];
}

// Checks the kind alone; the values the commands carry are checked in KeepsArgumentsExactly.
TEST(QaScriptTest, ParsesEveryCommandOfTheTable) {
    struct Case {
        const char* line;
        Kind kind;
    };
    // Frames, dump and relaunch appear both bare and with their optional arguments, and both
    // spellings must give the same kind.
    const Case cases[] = {
        {"run 1.5", Kind::Run},
        {"frames 3", Kind::Frames},
        {"clock +3600", Kind::ClockAdvance},
        {"clock set 2026-12-23T00:00:00", Kind::ClockSet},
        {"tap @MainManager.Btn_CloseGoals", Kind::Tap},
        {"drag Canvas/Item 10 20 30 40", Kind::Drag},
        {"type hello", Kind::Type},
        {"pause", Kind::Pause},
        {"resume", Kind::Resume},
        {"relaunch", Kind::Relaunch},
        {"expect scene Main", Kind::ExpectScene},
        {"expect visible PlayManager.btn_Next", Kind::ExpectVisible},
        {"expect hidden GuestManager.guestList[3]", Kind::ExpectHidden},
        {"expect text Text_Name \"Bellacove\"", Kind::ExpectText},
        {"expect sprite Bag UI/Title_Bag", Kind::ExpectSprite},
        {"expect store saveLanguage Ko", Kind::ExpectStore},
        {"store get saveLanguage", Kind::StoreGet},
        {"store set saveIntro int 1", Kind::StoreSet},
        {"store dump", Kind::StoreDump},
        {"dump", Kind::Dump},
        {"dump Canvas/Logo", Kind::Dump},
        {"pressable", Kind::Pressable},
        {"shot out/title.png", Kind::Shot},
        {"log", Kind::Log},
        {"frames 3 0.0167", Kind::Frames},
        {"input down 10 20", Kind::Input},
        {"input return", Kind::Input},
        {"store clear", Kind::StoreClear},
        {"relaunch --seed 4 --screen 1242x2688", Kind::Relaunch},
    };
    for (const auto& c : cases) EXPECT_EQ(parseOne(c.line).kind, c.kind) << c.line;
}

TEST(QaScriptTest, KeepsArgumentsExactly) {
    // The suffix is a unit: 2h is 2 * 3600 = 7200 seconds.
    QaCommand run = parseOne("run 2h");
    EXPECT_DOUBLE_EQ(run.seconds, 7200);
    // A sign gives the direction, so this turns the clock back. The sign is required: "clock 60"
    // is among the bad lines further down.
    EXPECT_DOUBLE_EQ(parseOne("clock -90s").seconds, -90);

    // The numbers fill x1, y1, x2, y2 and then the optional step count, so 2.5 lands in y1, -4 in
    // y2 and 7 in steps. Coordinates may be fractional or negative.
    QaCommand drag = parseOne("drag Item 1 2.5 300 -4 7");
    EXPECT_EQ(drag.address->text, "Item");
    EXPECT_FLOAT_EQ(drag.y1, 2.5f);
    EXPECT_FLOAT_EQ(drag.y2, -4.f);
    EXPECT_EQ(drag.steps, 7);
    // Without a fifth number the drag falls back to 10 steps.
    EXPECT_EQ(parseOne("drag Item 1 2 3 4").steps, 10);

    QaCommand text =
        parseOne(R"(expect text X "<color=#910000>1,200</color> \"a\" \\ #not a comment")");
    EXPECT_EQ(text.text, R"(<color=#910000>1,200</color> "a" \ #not a comment)");
    // An empty quoted text is a valid argument, distinct from a missing one.
    EXPECT_EQ(parseOne("expect text X \"\"").text, "");

    // Unquoted text loses the blanks at both ends and the trailing comment, but the three blanks
    // between the words survive. The apostrophe sits in the comment and must not confuse the
    // parser.
    QaCommand typed = parseOne("type  Bella   Shop  # the shop's name");
    EXPECT_EQ(typed.text, "Bella   Shop");
    // The script holds a backslash and a letter; the expected string holds a real backspace and a
    // real newline.
    EXPECT_EQ(parseOne(R"(type "ab\b\n")").text, "ab\b\n");

    // The number is checked while parsing but kept as its written text, with the kind beside it;
    // "1,5" is refused as a float in the bad lines below.
    QaCommand set = parseOne("store set saveRatio float 0.25");
    EXPECT_EQ(set.valueKind, QaCommand::ValueKind::Float);
    EXPECT_EQ(set.value, "0.25");
    EXPECT_EQ(parseOne("store set saveName text \"Bella Cove\"").value, "Bella Cove");

    // Only the bare word means that the key must be missing. In quotes it is an ordinary value, so
    // a stored text "absent" can still be expected.
    EXPECT_TRUE(parseOne("expect store saveGuestId3 absent").expectAbsent);
    EXPECT_FALSE(parseOne("expect store saveName \"absent\"").expectAbsent);

    EXPECT_DOUBLE_EQ(parseOne("frames 2 0.0167").frameSeconds, 0.0167);
    // Zero marks that no frame length was given. It cannot be confused with a written one, since
    // "frames 2 0" is rejected.
    EXPECT_EQ(parseOne("frames 2").frameSeconds, 0);
    // The wheel shares the drag's fields: the first pair of numbers goes to x1 and y1, the second
    // to x2 and y2, so -1.5 is read from y2.
    QaCommand wheel = parseOne("input wheel 540.25 960 0 -1.5");
    EXPECT_EQ(wheel.input, QaCommand::InputKind::Wheel);
    EXPECT_FLOAT_EQ(wheel.x1, 540.25f);
    EXPECT_FLOAT_EQ(wheel.y2, -1.5f);
    // The raw literal keeps \t as two characters for the parser to turn into a tab; the expected
    // string already contains the tab.
    QaCommand typedRaw = parseOne(R"(input text "Rosé \"벨라\"\t#1")");
    EXPECT_EQ(typedRaw.input, QaCommand::InputKind::Text);
    EXPECT_EQ(typedRaw.text, "Rosé \"벨라\"\t#1");
    QaCommand composing = parseOne(R"(input compose "벨")");
    EXPECT_EQ(composing.input, QaCommand::InputKind::Compose);
    EXPECT_EQ(composing.text, "벨");
    // Options stay as the written words in their order, flags and values alike, with nothing
    // converted.
    EXPECT_EQ(parseOne("relaunch --clock 2026-12-22T10:00:00Z --culture de_DE").options,
              (std::vector<std::string>{"--clock", "2026-12-22T10:00:00Z", "--culture", "de_DE"}));

    // The parts are kept as written: the hour stays 8 and is not moved to UTC, while the offset is
    // held in minutes, 9 * 60 = 540.
    QaCommand at = parseOne("clock set 2026-12-23T08:30:00+09:00");
    EXPECT_EQ(at.time.hour, 8);
    EXPECT_EQ(at.time.offsetMinutes, 540);
}

TEST(QaScriptTest, SkipsCommentsAndBlankLinesAndCountsLines) {
    // The lines are: 1 a comment, 2 empty, 3 blanks, 4 run, 5 a comment after a tab, 6 log.
    // Skipped lines still count, otherwise the numbers in error messages would not match the
    // script.
    QaScript s = QaScript::parse("# title\n\n   \nrun 1 # wait\n\t# indented comment\nlog\n");
    ASSERT_TRUE(s.errors.empty());
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[1].line, 6);
}

// All the bad lines go through one parse, which shows that an error does not stop the parser and
// does not spill over into the next line.
TEST(QaScriptTest, ReportsEveryBadLineWithItsNumberAndReason) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Messages are matched as fragments. Some cases fail for a less obvious reason: the blank in
    // "2026-12-22 10:00:00" splits it into two arguments, so the count is wrong before the date is
    // looked at, and 3000000000 is above the 32-bit maximum of 2147483647.
    const Case cases[] = {
        {"tapp Logo", "did you mean \"tap\"?"},
        {"expect visibel Logo", "did you mean \"expect visible\"?"},
        {"expect", "expect scene|visible|hidden|text|sprite|store"},
        {"store put k v", "store takes get, set, dump"},
        {"run", "run SECONDS"},
        {"run soon", "must be a number of seconds"},
        {"run -1", "cannot go back in time"},
        {"frames 1.5", "whole number"},
        {"clock 60", "clock takes +SECONDS"},
        {"clock set 2026-02-30T00:00:00", "no such day"},
        {"clock set 2026-12-22 10:00:00", "wrong number of arguments"},
        {"tap", "tap NAME"},
        {"tap @Foo", "expected @Component.Handler"},
        {"tap A.b[x]", "bad index"},
        {"tap Item[2]", "only Component.field takes an index"},
        {"tap Canvas//Logo", "empty name between slashes"},
        {"drag Item 1 2 3", "drag NAME X1 Y1 X2 Y2 [STEPS]"},
        {"drag Item 1 2 3 four", "screen coordinate"},
        {"expect text Logo \"open", "not closed"},
        {"expect text Logo \"a\"b", "followed by a blank"},
        {"expect text Logo \"\\q\"", "unknown escape"},
        {"store set k number 1", "int, float or text"},
        {"store set k int 3000000000", "not a 32-bit integer"},
        {"store set k float 1,5", "not a float"},
        {"shot title.jpg", "ending in .png"},
        {"pause now", "wrong number of arguments"},
        {"frames 2 0", "above zero"},
        {"input jump 1 2", "input takes down, move"},
        {"input down 1", "wrong number of arguments: input down|move|up X Y"},
        {"input resize 4 4", "16 to 8192"},
        {"relaunch --store x.db", "relaunch takes --seed"},
        {"relaunch --seed", "wrong number of arguments: relaunch"},
    };
    std::string script;
    for (const auto& c : cases) script += std::string(c.line) + "\nlog\n";
    QaScript s = QaScript::parse(script);
    // ASSERT, because the loop below indexes errors by case and would read past the end if one
    // were missing.
    ASSERT_EQ(s.errors.size(), std::size(cases));
    EXPECT_EQ(s.commands.size(), std::size(cases));  // the good lines are all still there
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(s.errors[i].line, static_cast<int>(2 * i + 1)) << cases[i].line;
        EXPECT_THAT(s.errors[i].message, HasSubstr(cases[i].message)) << cases[i].line;
    }
}

TEST(IsoDateTimeTest, AcceptsOnlyTheStrictForm) {
    // The offset is optional, 2024 is a leap year, and year 1 is the earliest year tried.
    for (const char* good : {"2026-12-22T10:00:00", "2026-12-22T10:00:00Z",
                             "2024-02-29T23:59:59-05:30", "0001-01-01T00:00:00+14:00"})
        EXPECT_TRUE(IsoDateTime::parse(good)) << good;
    // Each of these misses the form or the calendar by one detail: a lower-case t, a fraction, a
    // trailing blank, an offset without its colon, a leap day in 2025, a 31st of April, hour 24,
    // year 0.
    for (const char* bad :
         {"", "2026-12-22", "2026-12-22T10:00", "2026-12-22t10:00:00", "2026-12-22T10:00:00.5",
          "2026-12-22T10:00:00 ", "2025-02-29T00:00:00", "2026-04-31T00:00:00",
          "2026-13-01T00:00:00", "2026-12-22T24:00:00", "2026-12-22T10:60:00",
          "2026-12-22T10:00:00+0900", "2026-12-22T10:00:00+24:00", "0000-01-01T00:00:00",
          "+2026-12-22T10:00:00"})
        EXPECT_FALSE(IsoDateTime::parse(bad)) << bad;
}

TEST(IsoDateTimeTest, OffsetsAndZonesGiveTheSameInstant) {
    // Most rows below are different ways of writing this one instant.
    constexpr int64_t k = 1797933600000;  // 2026-12-22T10:00:00Z
    struct Case {
        const char* text;
        const char* zone;
        int64_t millis;
    };
    // The zone matters only when the text has no offset of its own: the Z row ignores Asia/Seoul,
    // while 19:00 without an offset is read as Seoul time, nine hours ahead of UTC. An empty zone
    // gives the same result as UTC here. New York is five hours behind in December, so 05:00 there
    // is 10:00Z.
    const Case cases[] = {
        {"2026-12-22T10:00:00", "", k},
        {"2026-12-22T10:00:00", "UTC", k},
        {"2026-12-22T10:00:00Z", "Asia/Seoul", k},
        {"2026-12-22T19:00:00+09:00", "UTC", k},
        {"2026-12-22T19:00:00", "Asia/Seoul", k},
        {"2026-12-22T05:00:00", "America/New_York", k},
        {"2026-12-22T04:30:00-05:30", "", k},
        // 02:30 does not exist on that morning in New York: it moves on to 03:00 EDT.
        {"2026-03-08T02:30:00", "America/New_York", 1772953200000},
        {"1970-01-01T00:00:00Z", "", 0},
        {"1969-12-31T23:59:59Z", "", -1000},
    };
    // The parse result is used without a check, so a new row must hold a text that parses.
    for (const auto& c : cases)
        EXPECT_EQ(IsoDateTime::parse(c.text)->toEpochMillis(c.zone), c.millis)
            << c.text << " " << c.zone;
    // The text has no offset, so the zone has to be looked up, and an unknown name throws instead
    // of falling back to UTC.
    EXPECT_THROW(IsoDateTime::parse("2026-12-22T10:00:00")->toEpochMillis("Mars/Olympus"),
                 std::invalid_argument);
}

TEST(IsoDateTimeTest, FormatsUtcWithMilliseconds) {
    EXPECT_EQ(IsoDateTime::formatUtc(1797933600000), "2026-12-22T10:00:00.000Z");
    // Ten days after 22 December is 1 January, and 1499 ms adds one second and 499 ms, so both the
    // year and the second carry over.
    EXPECT_EQ(IsoDateTime::formatUtc(1797933600000 + 86400000LL * 10 + 1499),
              "2027-01-01T10:00:01.499Z");
    // Times before 1970 must round down, not towards zero: -1 ms is the last millisecond of 1969.
    EXPECT_EQ(IsoDateTime::formatUtc(-1), "1969-12-31T23:59:59.999Z");
    // 2000 is divisible by 400, so it has a 29 February although it is a century year.
    EXPECT_EQ(IsoDateTime::formatUtc(951782400000), "2000-02-29T00:00:00.000Z");
}

TEST(QaAddressTest, TellsTheFormsApart) {
    struct Case {
        const char* text;
        QaAddress::Form form;
        const char* component;
        const char* member;
        std::optional<size_t> index;
    };
    using F = QaAddress::Form;
    // A slash outranks a dot, so "Canvas/A.b" is a path. A dot alone does not make a field either:
    // "Btn.Ok!" stays a name. Paths and names leave component, member and index empty.
    const Case cases[] = {
        {"PlayManager.btn_Next", F::Field, "PlayManager", "btn_Next", std::nullopt},
        {"PlayManager.iconList_Dress[17]", F::Field, "PlayManager", "iconList_Dress", 17},
        {"@MainManager.Btn_CloseGoals", F::Handler, "MainManager", "Btn_CloseGoals", std::nullopt},
        {"@ShoppingManager.Btn_Buy[0]", F::Handler, "ShoppingManager", "Btn_Buy", 0},
        {"Canvas/Panel_Loading_Out", F::Path, "", "", std::nullopt},
        {"Canvas/A.b", F::Path, "", "", std::nullopt},
        {"Logo", F::Name, "", "", std::nullopt},
        {"Btn.Ok!", F::Name, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // ASSERT comes next because the checks after it dereference the result.
        auto a = QaAddress::parse(c.text);
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->form, c.form) << c.text;
        EXPECT_EQ(a->component, c.component) << c.text;
        EXPECT_EQ(a->member, c.member) << c.text;
        EXPECT_EQ(a->index, c.index) << c.text;
    }
}

// A small live scene: a manager with a single field, a list field and two handlers.
class Shelf : public engine::Component {
public:
    // The fields are still null here and are filled in later by the scene builder. The finder sees
    // those later values, so what is exposed has to be the member itself and not a copy of its
    // value.
    Shelf() {
        expose("panel_Shelf", panel_Shelf);
        expose("btnList_Item", btnList_Item);
        expose("btn_Unbound", btn_Unbound);
    }
    // Addresses and handlerComponent use this string, not the C++ class name, so "ShelfManager"
    // must match in each of them.
    std::string_view typeName() const override { return "ShelfManager"; }
    void Btn_Buy() { ++bought; }
    engine::Element* panel_Shelf = nullptr;
    engine::Element* btn_Unbound = nullptr;
    std::vector<engine::Element*> btnList_Item;
    int bought = 0;
};

// Exposes no fields. Two of these are placed in the scene so that an address naming the component
// is ambiguous.
class Marker : public engine::Component {
public:
    std::string_view typeName() const override { return "Marker"; }
};

class QaFinderTest : public ::testing::Test {
protected:
    // The scene is built by a callback that runs during boot, so shelf is set by the time a test
    // body starts. Many expected messages list this scene's names, children and handlers, so
    // adding or renaming an element here changes them.
    void SetUp() override {
        host.registerScene("Shop", [this](engine::Scene& s) {
            auto& managers = s.world().child("Managers");
            shelf = &managers.child("ShelfManager").add<Shelf>();
            auto& panel = s.canvas().child("Panel_Shelf");
            shelf->panel_Shelf = &panel;
            // Three siblings share one name on purpose: child() adds a new element on each call,
            // so their paths are identical and only an index can tell them apart.
            for (int i = 0; i < 3; ++i) {
                auto& item = panel.child("Item");
                auto& b = item.button();
                // The finder matches buttons by these two strings, while onPress is what a press
                // runs. Nothing ties them together, so they have to be kept in step by hand.
                b.handlerComponent = "ShelfManager";
                b.handlerName = "Btn_Buy";
                b.onPress = [this] { shelf->Btn_Buy(); };
                shelf->btnList_Item.push_back(&item);
            }
            // A fourth, null entry: index 3 is in range but unbound, which must give a different
            // error from index 4.
            shelf->btnList_Item.push_back(nullptr);
            // Hiding the middle item makes the two numberings differ: btnList_Item[2] is
            // Btn_Buy[1].
            shelf->btnList_Item[1]->setActive(false);
            s.canvas().child("Closed").setActive(false);
            // Fetched with find(), since child() would add a second "Closed". The button itself
            // stays active and is hidden only through its parent.
            auto& close = s.canvas().find("Closed")->child("Btn_Close");
            close.button().handlerComponent = "ShelfManager";
            close.button().handlerName = "Btn_Close";
            s.canvas().child("Title").child("Label");
            s.canvas().child("Marked").add<Marker>();
            s.canvas().child("Marked2").add<Marker>();
            // Sized elements for presses: a button with a label, a plain picture, a cover.
            auto& dialog = s.canvas().child("Dialog");
            // Fills the canvas, so the positions of its children are measured from the middle of
            // the screen.
            dialog.stretched();
            auto& ok = dialog.child("Btn_Ok").sized(200, 100);
            ok.button().handlerComponent = "ShelfManager";
            ok.button().handlerName = "Btn_Ok";
            ok.button().onPress = [this] { ++oks; };
            // The label covers the whole button, so a press at the button's centre lands on the
            // label first.
            ok.child("Text_Ok").stretched().text().text = "OK";
            // On the 1080 x 1920 screen the centre is (540, 960), so 700 less in y puts this at
            // (540, 260), the point quoted in the press test. It has no button to take a press.
            dialog.child("Plain").at(0, -700).sized(100, 100);
            // Added last, it lies above the dialog and takes presses without having a button. It
            // starts inactive so that only the test that switches it on is affected.
            auto& cover = s.canvas().child("Cover");
            cover.stretched();
            cover.receivesPointer = true;
            cover.setActive(false);
        });
        host.boot("Shop");
    }

    // The address must be well formed: the EXPECT only reports a bad one, and the next line
    // dereferences it regardless.
    QaFinder::Result find(const char* text) {
        auto a = QaAddress::parse(text);
        EXPECT_TRUE(a) << text;
        return QaFinder(host).find(*a);
    }
    // For addresses that must not resolve: checks that no element came back and returns the
    // explanation.
    std::string error(const char* text) {
        auto r = find(text);
        EXPECT_EQ(r.element, nullptr) << text;
        return r.error;
    }

    // The scene is built in code, so the resource folder need not exist. Resources and audio are
    // declared before the host because members are constructed in order and the host is given
    // both.
    engine::Resources resources{"/nonexistent"};
    engine::RecordingAudio audio;
    engine::Host host{resources, audio};
    // Points into the scene's tree and is not owned here; set when the scene is built.
    Shelf* shelf = nullptr;
    // Counts how often the OK button's handler ran.
    int oks = 0;
};

TEST_F(QaFinderTest, ResolvesEveryForm) {
    EXPECT_EQ(find("ShelfManager.panel_Shelf").element, shelf->panel_Shelf);
    EXPECT_EQ(find("ShelfManager.btnList_Item[2]").element, shelf->btnList_Item[2]);
    // Handler indices count the visible pressable elements only: item 1 is hidden.
    EXPECT_EQ(find("@ShelfManager.Btn_Buy[0]").element, shelf->btnList_Item[0]);
    EXPECT_EQ(find("@ShelfManager.Btn_Buy[1]").element, shelf->btnList_Item[2]);
    // A full path, a path without its leading Canvas, and a bare name that is unique all lead to
    // the same element.
    EXPECT_EQ(find("Canvas/Title/Label").element, host.find("Canvas/Title/Label"));
    EXPECT_EQ(find("Title/Label").element, host.find("Canvas/Title/Label"));
    EXPECT_EQ(find("Label").element, host.find("Canvas/Title/Label"));
    EXPECT_EQ(find("Btn_Close").element,
              host.find("Canvas/Closed/Btn_Close"));  // hidden names count
}

TEST_F(QaFinderTest, ExplainsWhatWasNotFound) {
    struct Case {
        const char* address;
        std::vector<std::string> parts;
    };
    // An error names the first thing that failed and then offers what exists.
    // "Canvas/Title/Lable/X" stops at Lable and never gets to X. A handler whose only button is
    // hidden is reported with the element that hides it, not as missing.
    const Case cases[] = {
        {"ShelfManager.panel_Shelv",
         {"ShelfManager has no field \"panel_Shelv\"", "did you mean panel_Shelf?",
          "its element fields: panel_Shelf, btnList_Item, btn_Unbound"}},
        {"ShelfManagr.panel_Shelf",
         {"no live component ShelfManagr", "(did you mean ShelfManager?)",
          "live components: Marker, ShelfManager"}},
        {"ShelfManager.btnList_Item", {"is a list of 4 elements", "ShelfManager.btnList_Item[i]"}},
        {"ShelfManager.btnList_Item[4]", {"out of range", "has 4 elements (0..3)"}},
        {"ShelfManager.btnList_Item[3]", {"not bound to an element (null)"}},
        {"ShelfManager.btn_Unbound", {"not bound to an element (null)"}},
        {"ShelfManager.panel_Shelf[0]", {"single element, not a list"}},
        {"Marker.anything", {"2 live Marker components", "Canvas/Marked, Canvas/Marked2"}},
        {"@ShelfManager.Btn_Buy",
         {"2 visible pressable elements run ShelfManager.Btn_Buy", "[0]..[1]"}},
        {"@ShelfManager.Btn_Buy[2]", {"out of range: 2 visible pressable elements"}},
        {"@ShelfManager.Btn_Close",
         {"Canvas/Closed/Btn_Close (hidden: Canvas/Closed is inactive)"}},
        {"@ShelfManager.Btn_Bye",
         {"no button runs ShelfManager.Btn_Bye", "did you mean Btn_Buy?",
          "ShelfManager's handlers: Btn_Buy, Btn_Close, Btn_Ok"}},
        {"@Nobody.Btn_Buy",
         {"no button runs a handler of Nobody", "components with handlers: ShelfManager"}},
        {"Canvas/Titel/Label",
         {"\"Canvas\" has no child \"Titel\"", "did you mean Title?",
          "its children: Panel_Shelf, Closed, Title, Marked, Marked2, Dialog, Cover"}},
        {"Canvas/Title/Lable/X",
         {"\"Canvas/Title\" has no child \"Lable\"", "did you mean Label?"}},
        {"Item",
         {"the name \"Item\" is not unique", "Canvas/Panel_Shelf/Item, Canvas/Panel_Shelf/Item"}},
        {"Labl", {"no element named \"Labl\" in scene \"Shop\"", "similar names: Label"}},
        {"Marker", {"Marker is a component"}},
    };
    // The parts are looked for separately, so the wording between them may change without breaking
    // the test.
    for (const auto& c : cases) {
        std::string e = error(c.address);
        for (const auto& part : c.parts) EXPECT_THAT(e, HasSubstr(part)) << c.address;
    }
}

TEST_F(QaFinderTest, IndexesTheAddressesOfEveryBoundElement) {
    // The reverse of find(): from an element to the addresses that reach it. The lists are
    // compared in order, field address before handler address.
    auto index = QaFinder(host).addressIndex();
    EXPECT_EQ(index[shelf->panel_Shelf], (std::vector<std::string>{"ShelfManager.panel_Shelf"}));
    EXPECT_EQ(
        index[shelf->btnList_Item[0]],
        (std::vector<std::string>{"ShelfManager.btnList_Item[0]", "@ShelfManager.Btn_Buy[0]"}));
    // Hidden, so it has no handler address; the next item takes [1], the same numbering find()
    // uses.
    EXPECT_EQ(index[shelf->btnList_Item[1]],
              (std::vector<std::string>{"ShelfManager.btnList_Item[1]"}));
    EXPECT_EQ(
        index[shelf->btnList_Item[2]],
        (std::vector<std::string>{"ShelfManager.btnList_Item[2]", "@ShelfManager.Btn_Buy[1]"}));
    // The answer is the inactive element itself: the item was switched off directly, whereas the
    // close button is hidden by its parent.
    EXPECT_EQ(QaFinder::hiddenBy(*shelf->btnList_Item[1]), "Canvas/Panel_Shelf/Item");
    EXPECT_EQ(QaFinder::hiddenBy(*host.find("Canvas/Closed/Btn_Close")), "Canvas/Closed");
}

}  // namespace
}  // namespace bellacove::game::qa

namespace bellacove::game::qa {
namespace {

TEST_F(QaFinderTest, PressesReachTheTargetOrSayWhatIsInTheWay) {
    // Screen rectangles come from the layout, so it has to run before the centres are read.
    host.layout();
    engine::Element& ok = *host.find("Canvas/Dialog/Btn_Ok");
    engine::Element& label = *host.find("Canvas/Dialog/Btn_Ok/Text_Ok");
    engine::Element& plain = *host.find("Canvas/Dialog/Plain");
    engine::Vec2 centre = ok.screenRect.center();
    QaFinder finder(host);
    // The last two arguments only feed the message, as in "cannot tap X"; the element and the
    // point decide the result.
    EXPECT_EQ(finder.pressTarget(ok, centre, "Btn_Ok", "tap").element, &ok);
    EXPECT_EQ(finder.pressTarget(label, centre, "Text_Ok", "tap").element,
              &ok);  // the label's button

    struct Case {
        engine::Element* target;
        engine::Vec2 at;
        bool covered;
        const char* message;
    };
    // The last row passes a point where OK could be pressed, yet the hidden target is what gets
    // reported. In the third row x = 1080 is already outside: on a screen 1080 wide the last
    // column is 1079.
    const Case cases[] = {
        {&ok, centre, true,
         "cannot tap X: Canvas/Cover is on top at (540.00, 960.00) and would take the press"},
        {&plain, plain.screenRect.center(), false,
         "cannot tap X: nothing takes a press at (540.00, 260.00) (Canvas/Dialog/Plain has no "
         "button"},
        {&ok, {1080, 10}, false, "cannot tap X: (1080.00, 10.00) is off the screen"},
        {host.find("Canvas/Closed/Btn_Close"), centre, false,
         "it is hidden (Canvas/Closed is inactive)"},
    };
    for (const auto& c : cases) {
        // Set for every row, so a cover switched on for one does not leak into the next. The
        // layout is redone after the change and before the press is tested.
        host.find("Canvas/Cover")->setActive(c.covered);
        host.layout();
        auto r = finder.pressTarget(*c.target, c.at, "X", "tap");
        EXPECT_EQ(r.element, nullptr) << c.message;
        EXPECT_THAT(r.error, HasSubstr(c.message));
    }
}

TEST_F(QaFinderTest, ATapWithAFrameBetweenItsEventsRunsTheHandlerOnce) {
    host.layout();
    engine::Vec2 centre = host.find("Canvas/Dialog/Btn_Ok")->screenRect.center();
    // Press and release are separated by a whole frame, as with a real finger, to show that the
    // step in between neither runs the handler early nor loses the press.
    host.pointerDown(centre);
    host.step(1.0 / 60);
    EXPECT_EQ(oks, 0);  // a press runs on release
    host.pointerUp(centre);
    host.step(1.0 / 60);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(host.selectedButton(), host.find("Canvas/Dialog/Btn_Ok"));
}

}  // namespace
}  // namespace bellacove::game::qa

namespace bellacove::game::qa {
namespace {

// anyButtonRuns counts hidden buttons while handlerElements lists only visible ones. Together they
// tell a misspelt handler from one that is merely out of sight for now.
TEST_F(QaFinderTest, KnowsWhichHandlersAnyButtonRuns) {
    QaFinder finder(host);
    EXPECT_TRUE(finder.anyButtonRuns("ShelfManager", "Btn_Close"));  // hidden, still there
    EXPECT_FALSE(finder.anyButtonRuns("ShelfManager", "Btn_Clsoe"));
    EXPECT_TRUE(finder.handlerElements("ShelfManager", "Btn_Close").empty());
}

}  // namespace
}  // namespace bellacove::game::qa
