#pragma once
// The closet: fifty numbered slots of saved outfits, paged on a preview character. The player
// saves what she wears into the shown slot, puts the slot's outfit on, or deletes it, each
// after a confirmation. A slot's outfit is kept per item, like the worn outfit with the slot
// number inserted (slot 12, item 101_Body01: saveDress12101_Body01).

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ClosetManager : public engine::Component {
public:
    static ClosetManager* instance;
    /// The shown slot, 1..maxCount: kept for the rest of the run, never saved.
    static int index_Dress;

    ClosetManager();
    ~ClosetManager() override;
    std::string_view typeName() const override { return "ClosetManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenCloset();
    void Btn_CloseCloset();
    void Btn_Next();
    void Btn_Back();
    void Btn_SaveDress();
    void Btn_LoadDress();
    void Btn_DeleteDress();
    void Btn_Confirm();
    void Btn_CloseClosetMessage();

    void HideOrShowCloset(bool show);
    void HideList(const std::vector<engine::Element*>& list);
    void ShowClosetDress();
    void SaveDress();
    void DeleteDress();
    /// "3 / 50".
    std::string pageText() const;
    bool open() const;

    engine::Element* myCharacter = nullptr;
    /// How far she steps up while the closet, whose tray is taller than the dressing one, is
    /// open (reference px), so she stands on the floor above whichever tray shows.
    float closetLift = 0;
    engine::Element* character_Closet = nullptr;
    engine::Element* ui_Closet = nullptr;
    engine::Element* ui_ClosetSave = nullptr;
    engine::Element* ui_DressUp = nullptr;
    std::vector<engine::Element*> imageList_Dress;
    std::vector<engine::Element*> imageList_DressCloset;
    engine::Element* text_Page = nullptr;
    /// Says that the shown slot is empty and how to fill it; hidden on a saved slot.
    engine::Element* text_EmptySlot = nullptr;
    engine::Element* btn_Next = nullptr;
    engine::Element* btn_Back = nullptr;
    engine::Element* panel_closetMessage = nullptr;
    engine::Element* text_Description = nullptr;

    int maxCount = 50;
    std::string messageType;

private:
    void writePage();
    void askFor(int message, const char* type);
    bool slotSaved() const;
    void playPaper();

    bool lifted_ = false;
};

}  // namespace bellacove::game
