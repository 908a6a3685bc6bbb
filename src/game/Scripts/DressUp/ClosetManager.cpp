/*
 * Pages through numbered outfit slots and saves, loads or deletes the shown one after a
 * confirmation. The shown slot number is shared static state, and the keys of a slot are built
 * from it and an item layer's element name. A save, load or delete press only notes what was asked
 * in messageType and opens the message; Btn_Confirm then acts on it. Saving and deleting happen
 * here, while loading is handed to DressUpManager, which copies from layers rather than from the
 * slot's keys.
 */
#include "game/Scripts/DressUp/ClosetManager.h"

#include "engine/Element.h"
#include "game/Scripts/DressUp/DressUpManager.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Global/Tint.h"

namespace bellacove::game {
namespace {

constexpr int kEmptySlotMessage = 804;

}  // namespace

ClosetManager* ClosetManager::instance = nullptr;
int ClosetManager::index_Dress = 1;

ClosetManager::ClosetManager() {
    expose("myCharacter", myCharacter);
    expose("character_Closet", character_Closet);
    expose("ui_Closet", ui_Closet);
    expose("ui_ClosetSave", ui_ClosetSave);
    expose("ui_DressUp", ui_DressUp);
    expose("imageList_Dress", imageList_Dress);
    expose("imageList_DressCloset", imageList_DressCloset);
    expose("text_Page", text_Page);
    expose("text_EmptySlot", text_EmptySlot);
    expose("btn_Next", btn_Next);
    expose("btn_Back", btn_Back);
    expose("panel_closetMessage", panel_closetMessage);
    expose("text_Description", text_Description);
}

ClosetManager::~ClosetManager() {
    releaseInstance(instance);
}

void ClosetManager::onCreate() {
    claimInstance(instance);
}

void ClosetManager::onStart() {
    HideOrShowCloset(false);
    if (myCharacter) myCharacter->animation().playing = false;
    show(panel_closetMessage, false);
}

void ClosetManager::HideOrShowCloset(bool on) {
    // The lift is relative, so it is applied only when the state changes. With a lift of 100,
    // opening takes y from 0 to -100 and closing brings it back to 0; a second open in a row, or
    // the close in onStart, moves nothing.
    if (myCharacter && on != lifted_) {
        myCharacter->transform().position.y += on ? -closetLift : closetLift;
        lifted_ = on;
    }
    show(character_Closet, on);
    show(ui_Closet, on);
    show(ui_ClosetSave, on);
}

bool ClosetManager::open() const {
    return ui_Closet && ui_Closet->activeSelf();
}

void ClosetManager::HideList(const std::vector<engine::Element*>& list) {
    for (auto* e : list) e->setActive(false);
}

std::string ClosetManager::pageText() const {
    return std::to_string(index_Dress) + " / " + std::to_string(maxCount);
}

void ClosetManager::writePage() {
    setText(text_Page, pageText());
}

void ClosetManager::playPaper() {
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void ClosetManager::Btn_OpenCloset() {
    HideOrShowCloset(true);
    show(ui_DressUp, false);
    writePage();
    ShowClosetDress();
    playPaper();
}

void ClosetManager::Btn_CloseCloset() {
    HideOrShowCloset(false);
    show(ui_DressUp, true);
}

void ClosetManager::Btn_Next() {
    // Wraps at the end: with 50 slots, 49 goes to 50 and 50 goes to 1.
    index_Dress = index_Dress < maxCount ? index_Dress + 1 : 1;
    show(btn_Next, false);
    show(btn_Next, true);
    writePage();
    ShowClosetDress();
}

void ClosetManager::Btn_Back() {
    // Wraps the other way: slot 1 goes back to maxCount.
    index_Dress = index_Dress > 1 ? index_Dress - 1 : maxCount;
    show(btn_Back, false);
    show(btn_Back, true);
    writePage();
    ShowClosetDress();
}

// Redraws the preview from the saved keys of the shown slot, so it has to run after each change of
// index_Dress or of the slot's keys. Everything is hidden first, or items of the slot shown before
// would stay on. Preview layer i stands for worn layer i, whose name gives the key.
void ClosetManager::ShowClosetDress() {
    HideList(imageList_DressCloset);
    bool empty = !slotSaved();
    show(text_EmptySlot, empty);
    if (empty) setText(text_EmptySlot, SystemTextManager::Text(kEmptySlotMessage));
    for (size_t i = 0; i < imageList_DressCloset.size() && i < imageList_Dress.size(); ++i) {
        const std::string& name = imageList_Dress[i]->name();
        if (saved::closetDress(index_Dress, name).get() != 1) continue;
        imageList_DressCloset[i]->setActive(true);
        imageList_DressCloset[i]->sprite().tint =
            layerTint(name, saved::closetDressColor(index_Dress, name).get());
    }
}

// The type is compared as text in Btn_Confirm, so a new kind of question needs a matching branch
// there.
void ClosetManager::askFor(int message, const char* type) {
    setText(text_Description, SystemTextManager::Text(message));
    show(panel_closetMessage, true);
    messageType = type;
}

// The slot has a mark of its own, apart from its items, so an outfit saved with no layer on still
// counts as saved.
bool ClosetManager::slotSaved() const {
    return saved::closetSlot(index_Dress).get() >= 1;
}

void ClosetManager::Btn_SaveDress() {
    askFor(313, "Save");
    playPaper();
}

void ClosetManager::Btn_LoadDress() {
    // An empty slot opens no question, though the paper sound still plays. Saving asks on an empty
    // slot too.
    if (slotSaved()) askFor(314, "Load");
    playPaper();
}

void ClosetManager::Btn_DeleteDress() {
    if (slotSaved()) askFor(315, "Delete");
    playPaper();
}

void ClosetManager::Btn_Confirm() {
    if (messageType == "Save")
        SaveDress();
    else if (messageType == "Load" && DressUpManager::instance)
        DressUpManager::instance->LoadDress();
    else if (messageType == "Delete")
        DeleteDress();
    // The message closes whichever branch ran, even when none did.
    Btn_CloseClosetMessage();
}

void ClosetManager::Btn_CloseClosetMessage() {
    show(panel_closetMessage, false);
}

void ClosetManager::SaveDress() {
    saved::closetSlot(index_Dress).set(1);
    for (auto* layer : imageList_Dress) {
        const std::string& name = layer->name();
        if (layer->activeSelf()) {
            saved::closetDressColor(index_Dress, name)
                .set(DressUpManager::savedCode(layer->sprite().tint));
            saved::closetDress(index_Dress, name).set(1);
        } else {
            // Writing 0 clears an item left from an earlier save in this slot. Its colour key
            // stays, but ShowClosetDress reads the colour only for items marked 1.
            saved::closetDress(index_Dress, name).set(0);
        }
    }
    ShowClosetDress();
}

void ClosetManager::DeleteDress() {
    // Keys are erased by the preview layers' names, while SaveDress writes them by the worn
    // layers' names, so both lists need the same names.
    for (auto* layer : imageList_DressCloset) {
        const std::string& name = layer->name();
        saved::closetDress(index_Dress, name).erase();
        saved::closetDressColor(index_Dress, name).erase();
    }
    saved::closetSlot(index_Dress).erase();
    ShowClosetDress();
}

}  // namespace bellacove::game
