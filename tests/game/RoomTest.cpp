// The player's room and its editor, played by taps and drags: the starting furniture, placing
// into the free slots, dragging with depth and the screen's bounds, removing, clearing, the
// wall and floor, and the room kept across visits, pauses and relaunches.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "DressUpFixture.h"
#include "engine/Camera.h"
#include "game/Scripts/DressUp/FullScreen.h"
#include "game/Scripts/DressUp/MoveFurniture.h"
#include "game/Scripts/DressUp/RoomManager.h"

namespace bellacove::game::testing {
namespace {

class RoomTest : public DressUpTest {
protected:
    RoomManager& r() { return *RoomManager::instance; }
    engine::Element* choice(const std::string& image) {
        for (auto* b : r().iconList_Furniture)
            if (b->name() == image) return b;
        ADD_FAILURE() << image;
        return nullptr;
    }
    engine::Element& slot(int i) { return *r().furnitureList.at(i); }
    void openEditor() { tap(host().find("Canvas/UI_Dress/Btn_OpenEditRoom")); }
    void closeEditor() { tap(host().find("Canvas/UI_Room/Btn_CloseEditRoom")); }
    void roomTab(const std::string& category) { tap(host().find("Canvas/UI_Room/" + category)); }
    void clearRoom() {
        tap(host().find("Canvas/UI_Room/Btn_Open_CatMessage_ClearRoom"));
        tap(host().find("Canvas/Panel_CatMessage_ClearRoom/Card/Btn_Confirm"));
    }
    /// The editor open on a room its player has cleared of the starting pieces.
    void enterEmptyRoom() {
        enterDressUp();
        openEditor();
        clearRoom();
    }
    void place(const std::string& image) {
        engine::Element* b = choice(image);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(host().reveal(*b));
        game().frames(1);
        tap(b);
    }
    /// A finger from the piece's middle to `to` (screen pixels) in a few steps.
    void drag(engine::Element& piece, engine::Vec2 to) {
        game().frames(1);
        engine::Vec2 from = piece.screenRect.center();
        ASSERT_EQ(host().hitTest(from), &piece);
        host().pointerDown(from);
        game().frames(1);
        for (int s = 1; s <= 4; ++s) {
            host().pointerMove(from + (to - from) * (s / 4.f));
            game().frames(1);
        }
        host().pointerUp(to);
        game().frames(1);
    }
    std::set<std::string> listed() {
        std::set<std::string> names;
        for (auto* b : r().iconList_Furniture)
            if (b->activeInTree()) names.insert(b->name());
        return names;
    }
    /// The viewport height (0 at the bottom) of a piece's position.
    float viewportY(engine::Element& piece) {
        return engine::Camera::screenToViewport(host().worldToScreen(piece.transform().position),
                                                host().gameArea())
            .y;
    }
};

TEST_F(RoomTest, TheStartingRoomAndItsListsByTab) {
    enterDressUp();
    EXPECT_EQ(prefs().getInt("saveDefaultRoom"), 1);
    for (const char* owned : {"Wall01", "Wall02", "Floor01", "Rug01", "Bed01", "Vase01"})
        EXPECT_EQ(prefs().getInt(std::string("saveRoomFurniture") + owned), 1) << owned;
    EXPECT_FALSE(prefs().hasKey("saveRoomFurnitureSofa01"));
    EXPECT_EQ(prefs().getString("saveRoomWall"), "Wall01");
    EXPECT_EQ(prefs().getString("saveRoomFloor"), "Floor01");
    EXPECT_EQ(r().imageWall->sprite().path, "Room/Wall01");
    EXPECT_EQ(r().imageFloor->transform().size, (engine::Vec2{11, 11}));
    // Furnished from the start: one piece of each kind that has a spot (the chair waits in
    // the list behind the bed), each at the depth a drag there gives it.
    struct Placed {
        const char* image;
        const char* pos;
    };
    const Placed start[] = {{"Rug01", "Bottom"}, {"Bed01", "Middle"}, {"Vase01", "Top"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RoomManager::pictureName(slot(i)), start[i].image) << i;
        EXPECT_TRUE(slot(i).activeSelf()) << i;
        EXPECT_EQ(slot(i).tag(), start[i].pos) << i;
        EXPECT_FLOAT_EQ(slot(i).transform().z,
                        slot(i).transform().position.y - 1 + MoveFurniture::depthFor(start[i].pos))
            << i;
    }
    EXPECT_FALSE(slot(3).activeSelf());
    EXPECT_EQ(prefs().getString("saveFurnitureRoom1"), "Bed01");
    // The scene opens on dressing with the room viewed.
    EXPECT_FALSE(visible("Canvas/UI_Room"));
    EXPECT_FALSE(MoveFurniture::boolCanMoveFurniture);

    openEditor();
    EXPECT_TRUE(MoveFurniture::boolCanMoveFurniture);
    EXPECT_FALSE(visible("Canvas/UI_Dress"));
    EXPECT_TRUE(visible("Canvas/MyCharacter"));
    EXPECT_EQ(listed(), (std::set<std::string>{"Bed01", "Chair01"}));
    EXPECT_EQ(r().iconList_Tab[3]->sprite().tint, engine::Color::white());
    EXPECT_EQ(r().iconList_Tab[0]->sprite().tint, RoomManager::tabColor());
    EXPECT_EQ(choice("Bed01")->find("Icon")->sprite().path, "Icon/Room/I_Bed01");
    EXPECT_EQ(r().text_TabName->text().text, "Furniture");  // the tab's name over the tray
    roomTab("Deco");
    EXPECT_EQ(listed(), (std::set<std::string>{"Vase01"}));
    EXPECT_EQ(r().text_TabName->text().text, "Decor");
    EXPECT_EQ(r().iconList_Tab[4]->sprite().tint, engine::Color::white());
    EXPECT_EQ(r().iconList_Tab[3]->sprite().tint, RoomManager::tabColor());
    EXPECT_FALSE(visible("Canvas/UI_Room/Text_EmptyTab"));
    roomTab("Plant");
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(visible("Canvas/UI_Room/Text_EmptyTab"));
    EXPECT_EQ(r().text_EmptyTab->text().text, "Nothing here yet.");
    // A few pieces of each kind: the list is one row, and while some are still to buy a line
    // under a tab that lists some says where more come from.
    EXPECT_EQ(host().find("Canvas/UI_Room/List/Items")->gridPart()->rows, 1);
    EXPECT_FALSE(visible("Canvas/UI_Room/Text_MoreFurniture"));
    roomTab("Deco");
    EXPECT_TRUE(visible("Canvas/UI_Room/Text_MoreFurniture"));
    EXPECT_EQ(r().text_MoreFurniture->text().text, "Buy more furniture.");

    // Bought in the furniture shop meanwhile: listed on the next visit. The grant never runs
    // again, so a starting piece given away stays gone.
    closeEditor();
    backToMain();
    prefs().setInt("saveRoomFurnitureSofa01", 1);
    prefs().setInt("saveRoomFurnitureChair01", 0);
    openDressUp();
    openEditor();
    EXPECT_EQ(listed(), (std::set<std::string>{"Bed01", "Sofa01"}));
    // Nor does a cleared room fill itself again.
    clearRoom();
    closeEditor();
    backToMain();
    openDressUp();
    for (auto* piece : r().furnitureList) EXPECT_FALSE(piece->activeSelf());
}

// The room's list sits lower when she owns every piece (no line for more under it). A piece
// bought while the overlay hides the change is in the room the change shows, though the room
// was built during the wait.
TEST_F(RoomTest, WhatIsBoughtDuringTheWaitIsInTheRoomThatComesIn) {
    toHub();
    auto listAt = [&] { return host().find("Canvas/UI_Room/List")->transform().position; };
    openDressUp();
    const engine::Vec2 missing = listAt();
    backToMain();
    if (MainManager::instance->panel_Goals->activeInTree())
        tap(host().find("Canvas/Panel_Goals/Card/Btn_CloseGoals"));
    tap(MainManager::instance->btn_GoToDressUp);
    game().run(0.5);  // built by now, behind the overlay
    for (const char* piece : {"Wall01", "Wall02", "Floor01", "Floor02", "Rug01", "Bed01", "Chair01",
                              "Sofa01", "Vase01"})
        prefs().setInt(std::string("saveRoomFurniture") + piece, 1);
    game().run(2);
    ASSERT_EQ(host().sceneName(), "DressUp");
    const engine::Vec2 owned = listAt();
    EXPECT_FALSE(owned == missing);
    backToMain();
    openDressUp();
    EXPECT_EQ(listAt(), owned);  // as a room built with every piece owned from the start
}

TEST_F(RoomTest, PlaceDragAndFindItAgainAfterARelaunch) {
    enterEmptyRoom();
    place("Bed01");
    place("Chair01");
    roomTab("Rug");
    place("Rug01");
    EXPECT_EQ(RoomManager::pictureName(slot(0)), "Bed01");
    EXPECT_EQ(slot(1).tag(), "Middle");
    EXPECT_EQ(slot(2).tag(), "Bottom");
    // A new piece stands at the origin until it is first dragged.
    EXPECT_EQ(slot(1).transform().position, (engine::Vec2{0, 0}));
    EXPECT_EQ(slot(1).transform().z, 0);

    // New pieces stack at the middle, the last placed on top: the rug first, far past the
    // bottom and the side. It stops at 35 % of the height, inside the width.
    engine::Vec2 screen = host().gameArea();
    drag(slot(2), {screen.x + 400, screen.y * 0.999f});
    EXPECT_NEAR(viewportY(slot(2)), 0.35f, 1e-3);
    EXPECT_LE(host().worldToScreen(slot(2).transform().position).x, screen.x + 0.01f);
    EXPECT_NEAR(slot(2).transform().z, host().screenToWorld({0, screen.y * 0.999f}).y + 180, 1e-3);
    // The bed up the room, the chair below it: the chair stands in front.
    drag(slot(1), {screen.x * 0.3f, screen.y * 0.5f});
    drag(slot(0), {screen.x * 0.5f, screen.y * 0.25f});
    EXPECT_LT(slot(1).transform().z, slot(0).transform().z);
    engine::Vec2 finger = host().screenToWorld({screen.x * 0.3f, screen.y * 0.5f});
    EXPECT_NEAR(slot(1).transform().position.x, finger.x, 1e-3);
    EXPECT_NEAR(slot(1).transform().position.y, finger.y + 1, 1e-3);
    EXPECT_NEAR(slot(1).transform().z, finger.y + 160, 1e-3);
    // The remove button comes over the bed let go last.
    EXPECT_TRUE(r().btn_RemoveFurniture->activeSelf());
    engine::Vec2 bedFinger = host().screenToWorld({screen.x * 0.5f, screen.y * 0.25f});
    EXPECT_NEAR(r().btn_RemoveFurniture->transform().position.y, 0.4f * 3.3f + bedFinger.y + 1.5f,
                1e-3);
    const engine::Vec2 rugAt = slot(2).transform().position;
    const float rugZ = slot(2).transform().z;

    roomTab("Wall");
    place("Wall02");
    closeEditor();
    EXPECT_FALSE(MoveFurniture::boolCanMoveFurniture);
    EXPECT_FALSE(r().btn_RemoveFurniture->activeSelf());
    EXPECT_TRUE(visible("Canvas/UI_Dress"));
    EXPECT_TRUE(visible("Canvas/MyCharacter"));
    EXPECT_EQ(prefs().getString("saveFurnitureRoom2"), "Rug01");
    EXPECT_EQ(prefs().getString("saveFurnitureRoomPos2"), "Bottom");
    EXPECT_EQ(prefs().getFloat("saveFurniturePosX2"), rugAt.x);
    EXPECT_EQ(prefs().getString("saveRoomWall"), "Wall02");
    EXPECT_EQ(prefs().getString("saveRoomFloor"), "Floor01");

    // Closed, the room takes no drags.
    engine::Vec2 before = slot(0).transform().position;
    drag(slot(0), {screen.x * 0.8f, screen.y * 0.3f});
    EXPECT_EQ(slot(0).transform().position, before);

    game().relaunch();
    game().run(2.5);
    openDressUp();
    EXPECT_EQ(RoomManager::pictureName(slot(2)), "Rug01");
    EXPECT_EQ(slot(2).transform().position, rugAt);
    EXPECT_EQ(slot(2).transform().z, rugZ);
    EXPECT_EQ(slot(2).tag(), "Bottom");
    EXPECT_TRUE(slot(0).activeSelf());
    EXPECT_FALSE(slot(3).activeSelf());
    EXPECT_EQ(r().imageWall->sprite().path, "Room/Wall02");
}

// While the room is arranged she stays in it, standing on its floor inside it on every shape,
// and among its pieces by depth: a piece lower on the floor is drawn in front of her, one nearer
// the wall behind her, and that one is still pressed and dragged through her.
TEST_F(RoomTest, SheStandsAmongThePiecesWhileTheRoomIsArranged) {
    enterEmptyRoom();
    engine::Element& me = *host().find("Canvas/MyCharacter");
    const engine::Vec2 shapes[] = {{1080, 1920}, {1242, 2688}, {1536, 2048}, {720, 1280}};
    for (auto screen : shapes) {
        host().setScreenSize(screen);
        game().frames(2);
        host().layout();
        const std::string at = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        ASSERT_TRUE(me.activeInTree()) << at;
        const engine::RectF c = me.screenRect;
        const engine::RectF wall = r().imageWall->screenRect;
        const engine::RectF floor = r().imageFloor->screenRect;
        const float soles = c.y + c.h * FullScreen::kSoles;
        EXPECT_GT(soles, wall.y + wall.h) << at;  // in front of the wall's foot
        EXPECT_TRUE(floor.contains({c.x + c.w / 2, soles})) << at;
        EXPECT_LE(soles, host().find("Canvas/UI_Room/Tray")->screenRect.y) << at;
        EXPECT_GE(c.x, std::max(0.f, floor.x)) << at;
        EXPECT_LE(c.x + c.w, std::min(screen.x, floor.x + floor.w)) << at;
        EXPECT_GE(c.y, std::max(0.f, wall.y)) << at;
    }

    host().setScreenSize({1080, 1920});
    game().frames(2);
    host().layout();
    place("Bed01");
    place("Chair01");
    const engine::RectF c = me.screenRect;
    const float soles = c.y + c.h * FullScreen::kSoles;
    // The chair, placed last, lies on top of the pile: it goes first.
    drag(slot(1), {c.x + c.w / 2 + 150, soles + 250});  // lower on the floor, in front
    drag(slot(0), {c.x + c.w / 2, c.y + c.h * 0.4f});   // up against the wall, behind her
    game().frames(1);
    auto drawnAt = [&](const std::string& path) {
        const auto commands = host().buildDrawList().commands;
        for (size_t i = 0; i < commands.size(); ++i)
            if (auto* d = std::get_if<engine::DrawSprite>(&commands[i]); d && d->path == path)
                return static_cast<int>(i);
        ADD_FAILURE() << path;
        return -1;
    };
    const std::string body = host().find("Canvas/MyCharacter/Layers/101_Body01")->sprite().path;
    EXPECT_LT(drawnAt("Room/Bed01"), drawnAt(body));
    EXPECT_GT(drawnAt("Room/Chair01"), drawnAt(body));
    EXPECT_LT(drawnAt(body), drawnAt("UI/Btn_Remove"));
    // The bed behind her is pressed where she covers it.
    const engine::Vec2 covered = {c.x + c.w / 2, slot(0).screenRect.center().y};
    ASSERT_TRUE(c.contains(covered));
    EXPECT_EQ(host().hitTest(covered), &slot(0));
}

TEST_F(RoomTest, AFullRoomRefusesAPieceButTakesAWall) {
    enterEmptyRoom();
    for (size_t i = 0; i < r().furnitureList.size(); ++i) place(i % 2 ? "Bed01" : "Chair01");
    EXPECT_FALSE(visible("Canvas/Panel_CatMessage_OverCount"));
    place("Bed01");
    EXPECT_TRUE(visible("Canvas/Panel_CatMessage_OverCount"));
    EXPECT_EQ(r().textOverCount->text().text, "The room is full!");
    tap(host().find("Canvas/Panel_CatMessage_OverCount/Card/Btn_Confirm"));
    EXPECT_FALSE(visible("Canvas/Panel_CatMessage_OverCount"));
    roomTab("Floor");
    place("Floor02");
    EXPECT_EQ(r().imageFloor->sprite().path, "Room/Floor02");
    EXPECT_FALSE(visible("Canvas/Panel_CatMessage_OverCount"));
}

TEST_F(RoomTest, RemoveTheTouchedPieceAndClearTheRest) {
    enterEmptyRoom();
    place("Bed01");
    place("Chair01");
    closeEditor();
    EXPECT_TRUE(prefs().hasKey("saveFurnitureRoom1"));
    openEditor();

    // Pressed and let go without a drag: the button goes over where it was never dragged.
    game().frames(1);
    engine::Vec2 at = slot(1).screenRect.center();
    host().pointerDown(at);
    game().frames(1);
    host().pointerUp(at);
    game().frames(1);
    EXPECT_EQ(RoomManager::removeFurnitureNum, 1);
    EXPECT_EQ(r().btn_RemoveFurniture->transform().position, (engine::Vec2{0, 0.4f * 3 + 1.5f}));
    tap(r().btn_RemoveFurniture);
    EXPECT_FALSE(slot(1).activeSelf());
    EXPECT_TRUE(slot(1).sprite().path.empty());
    EXPECT_FALSE(prefs().hasKey("saveFurnitureRoom1"));  // at once, before the editor closes
    EXPECT_FALSE(r().btn_RemoveFurniture->activeSelf());
    place("Chair01");  // the freed slot is the first free one again
    EXPECT_EQ(RoomManager::pictureName(slot(1)), "Chair01");

    roomTab("Wall");
    place("Wall02");
    tap(host().find("Canvas/UI_Room/Btn_Open_CatMessage_ClearRoom"));
    EXPECT_EQ(r().textClearRoom->text().text, "Clear the room?");
    tap(host().find("Canvas/Panel_CatMessage_ClearRoom/Card/Btn_Close"));
    EXPECT_TRUE(slot(0).activeSelf());
    tap(host().find("Canvas/UI_Room/Btn_Open_CatMessage_ClearRoom"));
    tap(host().find("Canvas/Panel_CatMessage_ClearRoom/Card/Btn_Confirm"));
    EXPECT_FALSE(visible("Canvas/Panel_CatMessage_ClearRoom"));
    for (auto* piece : r().furnitureList) EXPECT_FALSE(piece->activeSelf());
    EXPECT_FALSE(prefs().hasKey("saveFurnitureRoom0"));
    EXPECT_EQ(r().imageWall->sprite().path, "Room/Wall02");
    closeEditor();
    EXPECT_EQ(prefs().getString("saveRoomWall"), "Wall02");
    EXPECT_EQ(prefs().getString("saveRoomFloor"), "Floor01");
}

TEST_F(RoomTest, APauseWhileEditingKeepsTheRoom) {
    enterEmptyRoom();
    place("Bed01");
    engine::Vec2 screen = host().gameArea();
    drag(slot(0), {screen.x * 0.6f, screen.y * 0.4f});
    host().notifyPause(true);
    EXPECT_EQ(prefs().getString("saveFurnitureRoom0"), "Bed01");
    EXPECT_EQ(prefs().getFloat("saveFurniturePosY0"), slot(0).transform().position.y);
    host().notifyPause(false);
    EXPECT_TRUE(MoveFurniture::boolCanMoveFurniture);  // still editing

    drag(slot(0), {screen.x * 0.4f, screen.y * 0.2f});
    const engine::Vec2 last = slot(0).transform().position;
    game().relaunch();  // closed without leaving the editor
    game().run(2.5);
    EXPECT_EQ(prefs().getFloat("saveFurniturePosX0"), last.x);
    EXPECT_EQ(prefs().getFloat("saveFurniturePosY0"), last.y);
}

// The back key closes what is on top, one thing at a time, as its close buttons would.
TEST_F(RoomTest, TheBackKeyClosesTheNoticeThenTheEditor) {
    enterDressUp();
    auto back = [&] {
        host().keyEscape();
        game().frames(1);
    };
    openEditor();
    clearRoom();
    place("Bed01");
    tap(host().find("Canvas/UI_Room/Btn_Open_CatMessage_ClearRoom"));
    back();
    EXPECT_FALSE(visible("Canvas/Panel_CatMessage_ClearRoom"));
    EXPECT_TRUE(slot(0).activeSelf());
    back();
    EXPECT_FALSE(visible("Canvas/UI_Room"));
    EXPECT_EQ(prefs().getString("saveFurnitureRoom0"), "Bed01");

    tap(host().find("Canvas/UI_Dress/Btn_OpenCloset"));
    tap(host().find("Canvas/UI_ClosetSave/Btn_SaveDress"));
    back();
    EXPECT_FALSE(visible("Canvas/Panel_ClosetMessage"));
    EXPECT_FALSE(prefs().hasKey("saveClosetSlot1"));
    back();
    EXPECT_TRUE(visible("Canvas/UI_Dress"));
    EXPECT_EQ(host().sceneName(), "DressUp");
}

}  // namespace
}  // namespace bellacove::game::testing
