#pragma once
// The player's room behind her character, and its editor: the wall and the floor, and the
// furniture she owns placed into the room's slots, dragged about, removed, or all cleared.
// The room is rebuilt from the store each time the scene opens and written when the editor
// closes (or the app is paused meanwhile).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class RoomManager : public engine::Component {
public:
    static RoomManager* instance;
    /// Where the remove button goes, in its parent.
    static float posFurnitureX;
    static float posFurnitureY;
    /// Slot index of the piece touched last.
    static int removeFurnitureNum;

    RoomManager();
    ~RoomManager() override;
    std::string_view typeName() const override { return "RoomManager"; }
    void onCreate() override;
    void onStart() override;
    /// The pause notification comes before a phone ends the app: an open editor's room is kept.
    void onApplicationPause(bool paused) override;

    void Btn_RoomTab();
    void Btn_OpenEditRoom();
    void Btn_Furniture();
    void Btn_CloseEditRoom();
    void Btn_Open_CatMessage_ClearRoom();
    void Btn_Confirm_ClearRoom();
    void Btn_Close_CatMessage_ClearRoom();
    void Btn_CloseCatMessage_OverCount();
    /// Puts the remove button over the piece touched last and shows it, or hides it.
    void Btn_RemoveFurniture(bool on);
    /// Empties the slot touched last.
    void RemoveFurniture();

    void SetDefaultRoom();
    void HideList(const std::vector<engine::Element*>& list);
    void SetTag();
    void DataFurniture();
    void CheckRoomFurniture();
    void SetTabForStart();
    void SetTabColor();
    void FurnitureSave();
    void SaveFurniturePos(const std::string& furnitureName, const std::string& pos, int i, float x,
                          float y, float z);
    bool editing() const;

    std::vector<std::string> strList_FurnitureCategory;
    std::vector<std::string> strList_FurnitureImage;
    std::vector<std::string> strList_FurniturePos;
    std::vector<int> intList_SpriteEmpty;

    std::vector<engine::Element*> iconList_Tab;
    std::vector<engine::Element*> iconList_Furniture;
    std::vector<engine::Element*> furnitureList;
    engine::Element* imageWall = nullptr;
    engine::Element* imageFloor = nullptr;
    engine::Element* btn_RemoveFurniture = nullptr;
    engine::Element* uiDress = nullptr;
    /// The player's character: she stays in the room while it is arranged, among its pieces
    /// by depth (StandInRoom), behind the remove button; she takes no presses, so a piece
    /// behind her is still pressed and dragged through her.
    engine::Element* myCharacter = nullptr;
    engine::Element* uiRoom = nullptr;
    engine::Element* panel_CatMessage_ClearRoom = nullptr;
    engine::Element* textClearRoom = nullptr;
    engine::Element* panel_CatMessage_OverCount = nullptr;
    engine::Element* textOverCount = nullptr;
    /// Shown when the selected tab lists nothing the player owns.
    engine::Element* text_EmptyTab = nullptr;
    /// While some furniture is still to buy, under a tab that lists some: where more comes from.
    engine::Element* text_MoreFurniture = nullptr;
    /// The selected tab's name on the editor's tray, as its picture alone may not say it.
    engine::Element* text_TabName = nullptr;

    std::string strCategory;
    int indexTab = 3;
    engine::Color inactiveColor = engine::Color::fromRgba8(255, 255, 255, 255);
    static engine::Color tabColor() { return engine::Color::fromRgba8(147, 92, 90, 255); }

    /// The picture name of a slot ("Bed01" for "Room/Bed01"), empty for an empty slot.
    static std::string pictureName(const engine::Element& e);

private:
    void showChoices(const std::string& category);
    void showTabName(const std::string& category);
    void emptySlot(size_t i);
    void writeWallAndFloor();
};

}  // namespace bellacove::game
