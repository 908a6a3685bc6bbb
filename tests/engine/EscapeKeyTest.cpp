// The back key: a focused field keeps it to end the edit, otherwise the game's handler runs in
// input order at the next step; press() is a tap made by code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Host.h"

namespace bellacove::engine {
namespace {

struct EscapeKeyTest : ::testing::Test {
    Resources resources{"/nonexistent"};
    RecordingAudio audio;
    Host host{resources, audio};
    std::vector<std::string> log;
    Element* field = nullptr;
    Element* button = nullptr;

    void SetUp() override {
        host.registerScene("S", [&](Scene& s) {
            field = &s.canvas().child("Field");
            field->sized(400, 100);
            field->textInput().onEndEdit = [&](const std::string& t) { log.push_back("end " + t); };
            button = &s.canvas().child("Button").at(0, 300).sized(200, 100);
            button->button().onPress = [&] { log.push_back("press"); };
        });
        host.boot("S");
        host.setEscapeHandler([&] { log.push_back("escape"); });
        host.step(1.0 / 60);
    }
    void tap(Element& e) {
        Vec2 p = e.screenRect.center();
        host.pointerDown(p);
        host.pointerUp(p);
        host.step(1.0 / 60);
    }
};

TEST_F(EscapeKeyTest, RunsTheHandlerInInputOrderUnlessAFieldIsBeingEdited) {
    host.keyEscape();
    EXPECT_TRUE(log.empty()) << "queued until the next step";
    host.step(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"escape"}));

    tap(*field);
    host.textInput("Rose");
    host.keyEscape();
    host.keyEscape();
    host.step(1.0 / 60);
    // The first ends the edit, the second (no field focused any more) is the game's.
    EXPECT_EQ(log, (std::vector<std::string>{"escape", "end Rose", "escape"}));
    EXPECT_EQ(host.focusedInput(), nullptr);
}

TEST_F(EscapeKeyTest, PressRunsOnlyAShownPressableButtonAndRecordsItAsSelected) {
    EXPECT_TRUE(host.press(*button));
    EXPECT_EQ(host.selectedButton(), button);
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));

    button->button().pressable = false;
    EXPECT_FALSE(host.press(*button));
    button->button().pressable = true;
    button->setActive(false);
    EXPECT_FALSE(host.press(*button));
    EXPECT_FALSE(host.press(*field)) << "no button part";
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace bellacove::engine
