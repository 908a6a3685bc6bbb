/*
 * Keeps the room on screen and the room in the store in step through numbered slots. On creation
 * the saved keys fill the slots and the owned items fill the buttons; from then on the elements
 * hold the state: a slot's sprite path is its piece, its tag the placement class, its name the
 * slot number. Closing the editor or pausing the app writes them back, while removing a piece
 * erases its key at once. MoveFurniture reads those names and tags, and hands the touched slot and
 * the button's position over through the statics.
 */
#include "game/Scripts/DressUp/RoomManager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataError.h"
#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Scripts/DressUp/MoveFurniture.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"

namespace bellacove::game {

RoomManager* RoomManager::instance = nullptr;
float RoomManager::posFurnitureX = 0;
float RoomManager::posFurnitureY = 0;
int RoomManager::removeFurnitureNum = 0;

namespace {

// The store holds the bare picture name: this is put in front on loading and taken off again by
// pictureName, so "Room/Wall01" is saved as "Wall01".
constexpr const char* kRoomPath = "Room/";
// The wall and floor pictures' size in the room, in world units.
constexpr engine::Vec2 kWallSize{11, 7};
constexpr engine::Vec2 kFloorSize{11, 11};
// "Nothing here yet", under a tab of which she owns nothing.
constexpr int kEmptyTabMessage = 330;
// "Furniture you buy in the Furniture Shop waits here", under a tab that lists some.
constexpr int kMoreFurnitureMessage = 333;

// Where the starting pieces stand in a new player's room, by category (world units): the rug
// under her feet, the bed and the lamp against the wall either side of her, the plant in
// front. Each lies inside the narrowest screen's room, clear of her and of each other.
struct StartingSpot {
    std::string_view category;
    float x, y;
};
constexpr StartingSpot kStartingSpots[] = {
    {"Rug", 0, 0.65f}, {"Furniture", -1.5f, 3.4f}, {"Deco", 2.6f, 3.6f}, {"Plant", 2.9f, -0.35f}};

}  // namespace

RoomManager::RoomManager() {
    expose("iconList_Tab", iconList_Tab);
    expose("iconList_Furniture", iconList_Furniture);
    expose("furnitureList", furnitureList);
    expose("imageWall", imageWall);
    expose("imageFloor", imageFloor);
    expose("btn_RemoveFurniture", btn_RemoveFurniture);
    expose("uiDress", uiDress);
    expose("myCharacter", myCharacter);
    expose("uiRoom", uiRoom);
    expose("panel_CatMessage_ClearRoom", panel_CatMessage_ClearRoom);
    expose("textClearRoom", textClearRoom);
    expose("panel_CatMessage_OverCount", panel_CatMessage_OverCount);
    expose("textOverCount", textOverCount);
    expose("text_EmptyTab", text_EmptyTab);
    expose("text_TabName", text_TabName);
    expose("text_MoreFurniture", text_MoreFurniture);
}

RoomManager::~RoomManager() {
    releaseInstance(instance);
}

// An empty result is how Btn_Furniture recognises a free slot. A path without the room prefix
// comes back whole.
std::string RoomManager::pictureName(const engine::Element& e) {
    const auto* s = e.spritePart();
    if (!s || s->path.empty()) return {};
    std::string_view path = s->path;
    if (path.starts_with(kRoomPath)) path.remove_prefix(std::string_view(kRoomPath).size());
    return std::string(path);
}

// The order matters: the starting room has to be saved before DataFurniture reads what is owned
// and CheckRoomFurniture reads the slots, and hiding comes before CheckRoomFurniture because that
// only switches filled slots on. The defaultRoom flag keeps the starting room from being laid out
// again over later changes.
void RoomManager::onCreate() {
    if (!claimInstance(instance)) return;
    if (saved::defaultRoom.get() == 0) {
        SetDefaultRoom();
        saved::defaultRoom.set(1);
    }
    HideList(iconList_Furniture);
    HideList(furnitureList);
    SetTag();
    DataFurniture();
    CheckRoomFurniture();
}

void RoomManager::onStart() {
    SetTabForStart();
    show(btn_RemoveFurniture, false);
    show(uiRoom, false);
    show(panel_CatMessage_ClearRoom, false);
    show(panel_CatMessage_OverCount, false);
    setText(textClearRoom, SystemTextManager::Text(317));
}

// Writes the same as closing the editor but leaves it open, so she can go on arranging afterwards.
void RoomManager::onApplicationPause(bool paused) {
    if (!paused || !editing()) return;
    FurnitureSave();
    writeWallAndFloor();
}

bool RoomManager::editing() const {
    return MoveFurniture::boolCanMoveFurniture;
}

void RoomManager::SetDefaultRoom() {
    // Her room is furnished with what she starts with, so it reads as hers from the first
    // visit: one piece of each kind that has a spot, each in the next slot.
    int slot = 0;
    std::vector<std::string_view> placed;
    for (const FurnitureRow& row : Catalogue::furniture()) {
        if (*row.level != 0) continue;
        // Ownership is granted before a spot is looked up, so a level 0 item without a spot, or
        // the second of its category, is still hers to place.
        saved::roomFurniture(*row.image).set(1);
        const std::string& category = *row.category;
        auto spot = std::find_if(std::begin(kStartingSpots), std::end(kStartingSpots),
                                 [&](const StartingSpot& s) { return s.category == category; });
        // Only a row that passes all three tests uses up a slot number, so the slots fill without
        // gaps. A "Bottom" piece at height 0.65 gets the depth 0.65 - 1 + 180 = 179.65, the 1
        // being what a drag adds to the finger's height.
        if (spot == std::end(kStartingSpots) ||
            std::ranges::find(placed, spot->category) != placed.end() ||
            slot >= static_cast<int>(furnitureList.size()))
            continue;
        // The depth a drag to this spot gives it.
        SaveFurniturePos(*row.image, *row.pos, slot++, spot->x, spot->y,
                         spot->y - 1 + MoveFurniture::depthFor(*row.pos));
        placed.push_back(spot->category);
    }
}

void RoomManager::HideList(const std::vector<engine::Element*>& list) {
    for (auto* e : list) e->setActive(false);
}

// Both numbers are read back with stoi: a slot's name when its piece is pressed, a tab's tag in
// Btn_RoomTab.
void RoomManager::SetTag() {
    for (size_t i = 0; i < furnitureList.size(); ++i) furnitureList[i]->setName(std::to_string(i));
    for (size_t i = 0; i < iconList_Tab.size(); ++i) iconList_Tab[i]->setTag(std::to_string(i));
}

// The three lists run in parallel and entry k also belongs to button k, so they have to be filled
// together. Owned items beyond the number of buttons get none.
void RoomManager::DataFurniture() {
    strList_FurnitureCategory.clear();
    strList_FurnitureImage.clear();
    strList_FurniturePos.clear();
    for (const FurnitureRow& row : Catalogue::furniture()) {
        const std::string& image = *row.image;
        if (saved::roomFurniture(image).get() != 1) continue;
        strList_FurnitureCategory.push_back(*row.category);
        strList_FurnitureImage.push_back(image);
        strList_FurniturePos.push_back(*row.pos);
    }
    for (size_t k = 0; k < strList_FurnitureImage.size() && k < iconList_Furniture.size(); ++k) {
        engine::Element& b = *iconList_Furniture[k];
        // Btn_Furniture takes the picture from this name and copies the tag to the placed piece,
        // where a drag uses it to choose the depth.
        b.setName(strList_FurnitureImage[k]);
        b.setTag(strList_FurniturePos[k]);
        if (auto* icon = b.find("Icon"))
            icon->sprite().path = "Icon/Room/I_" + strList_FurnitureImage[k];
        else
            b.sprite().path = "Icon/Room/I_" + strList_FurnitureImage[k];
    }
}

void RoomManager::CheckRoomFurniture() {
    for (size_t i = 0; i < furnitureList.size(); ++i) {
        int slot = static_cast<int>(i);
        // The picture key alone tells whether a slot is filled; emptySlot leaves the slot's
        // position keys behind.
        if (!saved::furnitureRoom(slot).has()) continue;
        engine::Element& piece = *furnitureList[i];
        piece.sprite().path = kRoomPath + saved::furnitureRoom(slot).get();
        piece.transform().position = {saved::furniturePosX(slot).get(),
                                      saved::furniturePosY(slot).get()};
        piece.transform().z = saved::furniturePosZ(slot).get();
        piece.setTag(saved::furnitureRoomPos(slot).get());
        piece.setActive(true);
    }
    // The wall's key stands for both surfaces: when it is missing, the floor is set to its default
    // as well.
    if (!saved::roomWall.has()) {
        saved::roomWall.set("Wall01");
        saved::roomFloor.set("Floor01");
    }
    setSprite(imageWall, kRoomPath + saved::roomWall.get());
    setSprite(imageFloor, kRoomPath + saved::roomFloor.get());
    if (imageWall) imageWall->transform().size = kWallSize;
    if (imageFloor) imageFloor->transform().size = kFloorSize;
}

// Paints every tab as unselected. Callers then give the chosen one inactiveColor, so this has to
// run first.
void RoomManager::SetTabColor() {
    for (auto* tab : iconList_Tab) tab->sprite().tint = tabColor();
}

void RoomManager::showChoices(const std::string& category) {
    HideList(iconList_Furniture);
    bool any = false;
    for (size_t k = 0; k < strList_FurnitureCategory.size() && k < iconList_Furniture.size(); ++k) {
        if (strList_FurnitureCategory[k] != category) continue;
        iconList_Furniture[k]->setActive(true);
        any = true;
    }
    show(text_EmptyTab, !any);
    if (!any) setText(text_EmptyTab, SystemTextManager::Text(kEmptyTabMessage));
    show(text_MoreFurniture, any);
    if (any) setText(text_MoreFurniture, SystemTextManager::Text(kMoreFurnitureMessage));
    showTabName(category);
}

// The label's parent is switched along with it, so a category without a name hides the whole
// holder instead of showing it blank.
void RoomManager::showTabName(const std::string& category) {
    if (!text_TabName) return;
    std::string name;
    try {
        for (const FurnitureTabRow& row : Catalogue::furnitureTabs(saved::language.get()))
            if (*row.category == category) name = *row.message;
    } catch (const engine::DataError&) {
        // the scene's build met the same table and reported it
    }
    setText(text_TabName, name);
    show(text_TabName->parent(), !name.empty());
}

// indexTab starts at 3, while strCategory stays empty until a tab is pressed; Btn_Furniture treats
// an empty category as furniture for a slot.
void RoomManager::SetTabForStart() {
    SetTabColor();
    if (indexTab >= 0 && static_cast<size_t>(indexTab) < iconList_Tab.size())
        iconList_Tab[indexTab]->sprite().tint = inactiveColor;
    showChoices("Furniture");
}

void RoomManager::Btn_OpenEditRoom() {
    show(uiRoom, true);
    show(uiDress, false);
    MoveFurniture::boolCanMoveFurniture = true;
}

void RoomManager::Btn_RoomTab() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    SetTabColor();
    indexTab = std::stoi(pressed->tag());
    if (indexTab >= 0 && static_cast<size_t>(indexTab) < iconList_Tab.size())
        iconList_Tab[indexTab]->sprite().tint = inactiveColor;
    strCategory = pressed->name();
    showChoices(strCategory);
}

void RoomManager::Btn_Furniture() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    const std::string image = pressed->name();
    // Wall and floor each swap one picture and need no slot. The choice reaches the store when the
    // editor closes or the app pauses.
    if (strCategory == "Wall") {
        setSprite(imageWall, kRoomPath + image);
        return;
    }
    if (strCategory == "Floor") {
        setSprite(imageFloor, kRoomPath + image);
        return;
    }
    // Free slots are gathered in index order and the first is taken, so with slots 0 and 2 filled
    // the piece goes into 1.
    intList_SpriteEmpty.clear();
    for (size_t i = 0; i < furnitureList.size(); ++i)
        if (pictureName(*furnitureList[i]).empty())
            intList_SpriteEmpty.push_back(static_cast<int>(i));
    if (intList_SpriteEmpty.empty()) {
        setText(textOverCount, SystemTextManager::Text(318));
        show(panel_CatMessage_OverCount, true);
        return;
    }
    engine::Element& piece = *furnitureList[intList_SpriteEmpty.front()];
    piece.sprite().path = kRoomPath + image;
    piece.transform().position = {0, 0};
    // A drag gives depths around 140 to 180, larger being further back, so 0 keeps a new piece in
    // front until it is moved.
    piece.transform().z = 0;
    piece.transform().size = {};  // the picture's own size until it is first pressed
    piece.setActive(true);
    piece.setTag(pressed->tag());
}

// The position comes from the statics, so MoveFurniture sets them before it calls this with true.
void RoomManager::Btn_RemoveFurniture(bool on) {
    if (!btn_RemoveFurniture) return;
    btn_RemoveFurniture->transform().position = {posFurnitureX, posFurnitureY};
    btn_RemoveFurniture->transform().z = 0;
    btn_RemoveFurniture->setActive(on);
}

// The key has to be erased here because FurnitureSave skips inactive slots: left in place, it
// would bring the piece back on the next visit.
void RoomManager::emptySlot(size_t i) {
    engine::Element& piece = *furnitureList[i];
    piece.setActive(false);
    // A slot without a picture is free again; the renderer lets the unused picture go.
    piece.sprite().path.clear();
    saved::furnitureRoom(static_cast<int>(i)).erase();
}

void RoomManager::RemoveFurniture() {
    if (removeFurnitureNum >= 0 && static_cast<size_t>(removeFurnitureNum) < furnitureList.size())
        emptySlot(static_cast<size_t>(removeFurnitureNum));
    show(btn_RemoveFurniture, false);
}

void RoomManager::SaveFurniturePos(const std::string& furnitureName, const std::string& pos, int i,
                                   float x, float y, float z) {
    saved::furnitureRoom(i).set(furnitureName);
    saved::furnitureRoomPos(i).set(pos);
    saved::furniturePosX(i).set(x);
    saved::furniturePosY(i).set(y);
    saved::furniturePosZ(i).set(z);
}

void RoomManager::FurnitureSave() {
    for (size_t i = 0; i < furnitureList.size(); ++i) {
        const engine::Element& piece = *furnitureList[i];
        if (!piece.activeSelf()) continue;
        const engine::Transform& t = piece.transform();
        SaveFurniturePos(pictureName(piece), piece.tag(), static_cast<int>(i), t.position.x,
                         t.position.y, t.z);
    }
}

void RoomManager::writeWallAndFloor() {
    if (imageWall) saved::roomWall.set(pictureName(*imageWall));
    if (imageFloor) saved::roomFloor.set(pictureName(*imageFloor));
}

// With the flag down, drags are ignored and a later pause writes nothing, so the room has to be
// saved here.
void RoomManager::Btn_CloseEditRoom() {
    MoveFurniture::boolCanMoveFurniture = false;
    FurnitureSave();
    writeWallAndFloor();
    show(btn_RemoveFurniture, false);
    show(uiRoom, false);
    show(uiDress, true);
}

void RoomManager::Btn_Open_CatMessage_ClearRoom() {
    show(panel_CatMessage_ClearRoom, true);
}

void RoomManager::Btn_Close_CatMessage_ClearRoom() {
    show(panel_CatMessage_ClearRoom, false);
}

// Reaches the store at once, unlike moves, which wait for the close or a pause. Wall and floor
// stay.
void RoomManager::Btn_Confirm_ClearRoom() {
    for (size_t i = 0; i < furnitureList.size(); ++i) emptySlot(i);
    show(btn_RemoveFurniture, false);
    show(panel_CatMessage_ClearRoom, false);
}

void RoomManager::Btn_CloseCatMessage_OverCount() {
    show(panel_CatMessage_OverCount, false);
}

}  // namespace bellacove::game
