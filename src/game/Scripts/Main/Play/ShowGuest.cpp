/*
 * Turns a spot's saved guest id into a dressed, tinted figure and passes that guest on when she is
 * tapped. Each time the figure is enabled, the id is recalled or drawn, then the matching row of
 * the GuestManager tables fills the part names and palette indices that the dressing, the tinting
 * and the tap all read. The parts must therefore be loaded before the layers are shown or
 * coloured. A tap copies them into PlayManager's static fields and then opens the request panel.
 */
#include "game/Scripts/Main/Play/ShowGuest.h"

#include <algorithm>

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/Tint.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "platform/PreferencesStore.h"
#include "platform/Random.h"

namespace bellacove::game {

ShowGuest::ShowGuest() {
    expose("imageList_Dress", imageList_Dress);
    expose("ani_GuestIdle", ani_GuestIdle);
}

void ShowGuest::onCreate() {
    element().setActive(false);
}

// An id of 0 means that no guest could be found or drawn, and the figure then hides itself before
// any table is read.
void ShowGuest::onEnable() {
    HideList(imageList_Dress);
    ResetGuestId();
    if (guestId == 0) {
        // The shop has no guest in the catalogue: nobody to show, so the figure stays away
        // rather than standing there bare (and handing an empty order to the play).
        element().setActive(false);
        return;
    }
    DataGuest(guestId);
    ShowGuestDress();
    SetGuestDressColor();
    stopAllSequences();  // a figure shown again while still waiting starts afresh
    startSequence(WaitPlayAnimation());
}

void ShowGuest::ResetGuestId() {
    const auto& ids = GuestManager::intList_GuestId;
    const auto key = saved::guestId(element().tag());
    guestId = key.get();
    // A stored id that the catalogue no longer holds (the tables changed under a saved
    // game) is drawn anew like an empty spot, so the figure always has a whole guest.
    if (guestId != 0 && std::find(ids.begin(), ids.end(), guestId) != ids.end()) return;
    // Clears a stale id first, so an empty catalogue leaves 0 for onEnable to detect; the stored
    // value stays as it was in that case.
    guestId = 0;
    if (ids.empty()) return;
    guestId = ids[static_cast<size_t>(random().range(0, static_cast<int>(ids.size())))];
    // Saving the draw keeps the same guest at this spot the next time the figure is shown.
    key.set(guestId);
}

// The order of the lists fixes the slots that SetGuestDressColor relies on: 0 body, 1 eyes, 2
// eyebrows, 3 cheeks, 4 lips, 5 front hair, 6 back hair, then top, bottom and shoes. The tables
// are parallel, so each needs an entry at every row of the id list.
void ShowGuest::DataGuest(int id) {
    strList_GuestDress.clear();
    const auto& ids = GuestManager::intList_GuestId;
    for (size_t k = 0; k < ids.size(); ++k) {
        if (ids[k] != id) continue;
        for (const auto* list :
             {&GuestManager::strList_Body, &GuestManager::strList_Face_Eye,
              &GuestManager::strList_Face_Eyebrow, &GuestManager::strList_Face_Cheek,
              &GuestManager::strList_Face_Lips, &GuestManager::strList_Hair_Front,
              &GuestManager::strList_Hair_Back, &GuestManager::strList_Top,
              &GuestManager::strList_Bottom, &GuestManager::strList_Shoes})
            strList_GuestDress.push_back((*list)[k]);
        guestBodyColor = GuestManager::intList_BodyColor[k];
        guestEyeColor = GuestManager::intList_EyeColor[k];
        guestCheekColor = GuestManager::intList_CheekColor[k];
        guestHairColor = GuestManager::intList_HairColor[k];
    }
}

void ShowGuest::ShowGuestDress() {
    HideList(imageList_Dress);
    for (auto* layer : imageList_Dress) {
        const auto& parts = strList_GuestDress;
        if (std::find(parts.begin(), parts.end(), layer->name()) != parts.end())
            layer->setActive(true);
    }
}

// Offers every layer to each tinted slot, and SetColor acts only where the names match. Slots 4
// and 7 to 9, the lips and clothes, are left out and get no tint here.
void ShowGuest::SetGuestDressColor() {
    for (size_t d = 0; d < imageList_Dress.size(); ++d) {
        int dressNum = static_cast<int>(d);
        SetColor(0, dressNum, paletteCode(guestBodyColor));
        SetColor(1, dressNum, paletteCode(guestEyeColor));
        SetColor(2, dressNum, paletteCode(guestEyeColor));  // eyebrows follow the eyes
        SetColor(3, dressNum, paletteCode(guestCheekColor));
        SetColor(5, dressNum, paletteCode(guestHairColor));
        SetColor(6, dressNum, paletteCode(guestHairColor));
    }
}

void ShowGuest::SetColor(int index, int dressNum, const std::string& colorName) {
    if (index >= static_cast<int>(strList_GuestDress.size())) return;
    engine::Element* layer = imageList_Dress[static_cast<size_t>(dressNum)];
    if (strList_GuestDress[static_cast<size_t>(index)] != layer->name()) return;
    layer->sprite().tint = tintFromCode(colorName);
}

engine::Sequence ShowGuest::WaitPlayAnimation() {
    engine::Animation* idle = ani_GuestIdle ? &ani_GuestIdle->animation() : nullptr;
    // Holds the idle motion for a random delay of up to kMaxIdleDelay seconds, so figures shown
    // together drift apart.
    if (idle) idle->playing = false;
    co_await engine::seconds(random().range(0.f, kMaxIdleDelay));
    if (idle) idle->playing = true;
}

std::string ShowGuest::paletteCode(int index) {
    const auto& palette = GuestManager::strList_ColorPalette;
    if (index < 0 || index >= static_cast<int>(palette.size())) return {};
    return palette[static_cast<size_t>(index)];
}

void ShowGuest::Btn_ShowPlayInfo() {
    std::optional<int> spot = cellNumber(element().tag());
    // Without a spot number in the tag, the tap leaves PlayManager's fields untouched.
    if (!spot) return;
    PlayManager::guestIndex = *spot;
    PlayManager::playId = guestId;
    PlayManager::strList_GuestDress.clear();
    for (const auto& part : strList_GuestDress) PlayManager::strList_GuestDress.push_back(part);
    // The colours are palette indices here, but PlayManager keeps the codes themselves.
    PlayManager::guestBodyColor = paletteCode(guestBodyColor);
    PlayManager::guestEyeColor = paletteCode(guestEyeColor);
    PlayManager::guestCheekColor = paletteCode(guestCheekColor);
    PlayManager::guestHairColor = paletteCode(guestHairColor);
    if (PlayManager::instance) PlayManager::instance->Btn_ShowPlayInfo();
}

}  // namespace bellacove::game
