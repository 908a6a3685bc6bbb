/*
 * Runs one guest's order from request to receipt. The catalogue is loaded into parallel lists at
 * creation, and the guest's dress, colours, index and play id must be in the class-wide fields
 * before the request panel opens. From there the buttons lead on: the request panel selects the
 * parts, dressing goes through them one at a time while adding up score and price, packing shows
 * the picks, and checkout pays and frees the guest's spot. Timed steps run as sequences, which
 * starting or closing an order stops.
 */
#include "game/Scripts/Main/Play/PlayManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/RichText.h"
#include "engine/ScrollList.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Global/Tint.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Main/InteriorManager.h"
#include "game/Scripts/Main/Play/DressInventoryItem.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"
#include "platform/Random.h"

namespace bellacove::game {
namespace {

constexpr const char* kHeartEmpty = "UI/UI_Image_Heart_Inactive";
constexpr const char* kHeartFull = "UI/UI_Image_Heart_Active";
constexpr const char* kSmileEyes = "102_Face_Eye08";
constexpr const char* kEyeCategory = "Face_Eye";
// The player earns this share of the clothes' summed price, not the whole of it.
constexpr float kClothesShare = 0.4f;
constexpr float kPriceRaise = 1.01f;
constexpr double kPackingOfferDelay = 1.5;
constexpr double kPackingDuration = 4;
constexpr double kCoinSoundDelay = 2;
constexpr double kEndButtonDelay = 1;

// Bounds-checked access, because the scene's element lists may be shorter than the catalogue or
// the request they are indexed by; a missing element comes back as null.
engine::Element* at(const std::vector<engine::Element*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
// Pops play once; a panel shown again pops again.
void replayPops(engine::Element* e) {
    // Walks the whole subtree, since the pops may sit on children of the panel. Only pops that are
    // marked as playing are rewound, so one that was stopped on purpose stays at rest.
    if (!e) return;
    if (auto* a = e->animationPart(); a && a->tween == engine::Tween::Pop && a->playing)
        a->time = 0;
    for (const auto& child : e->children()) replayPops(child.get());
}
void showPopping(engine::Element* e) {
    show(e, true);
    replayPops(e);
}
// Null while there is no audio manager, which is why each use tests it before playing a sound.
AudioManager* audio() {
    return AudioManager::instance;
}
// Single precision, truncated toward zero, as the shop's prices have always been counted.
int scaled(int amount, float factor) {
    // The product is rounded to a float before the fraction is cut. A raise of 1.01 turns 250 into
    // 252 (from 252.5) and 100 into 101, while a price of 1 to 99 stays as it is because the added
    // part is below one.
    float product = static_cast<float>(amount) * factor;
    return static_cast<int>(std::trunc(product));
}
}  // namespace

PlayManager* PlayManager::instance = nullptr;
// Within this class the guest's fields from here to playId are only reset and read. Whoever opens
// an order has to fill them before calling Btn_ShowPlayInfo.
std::vector<std::string> PlayManager::strList_GuestDress;
std::string PlayManager::guestBodyColor;
std::string PlayManager::guestEyeColor;
std::string PlayManager::guestCheekColor;
std::string PlayManager::guestHairColor;
int PlayManager::guestIndex = 0;
int PlayManager::playId = 0;
bool PlayManager::booFreePlay = false;
// Class-wide because every inventory cell reads it, together with booFreePlay, to decide on its
// heart.
std::vector<std::string> PlayManager::strList_SelectedPlayPartsImage;

PlayManager::PlayManager() {
    expose("mainCam", mainCam);
    expose("characterCam", characterCam);
    expose("ui_Main", ui_Main);
    expose("panel_PlayInfo", panel_PlayInfo);
    expose("iconList_PlayInfo", iconList_PlayInfo);
    expose("imageList_PlayInfoActive", imageList_PlayInfoActive);
    expose("iconList_Check", iconList_Check);
    expose("btnList_PlayItemBuy", btnList_PlayItemBuy);
    expose("textTitle", textTitle);
    expose("panel_Play", panel_Play);
    expose("iconList_Heart", iconList_Heart);
    expose("iconList_Dress", iconList_Dress);
    expose("image_PlayInventory", image_PlayInventory);
    expose("image_Perfect", image_Perfect);
    expose("image_ScoreMessage", image_ScoreMessage);
    expose("textScoreMessage", textScoreMessage);
    expose("btn_Confirm_DoPacking", btn_Confirm_DoPacking);
    expose("btn_Next", btn_Next);
    expose("textPlayPartsName", textPlayPartsName);
    expose("textRequestPartName", textRequestPartName);
    expose("panel_Packing", panel_Packing);
    expose("imageList_PackingItem", imageList_PackingItem);
    expose("iconList_PackingItem", iconList_PackingItem);
    expose("btn_PackingEnd", btn_PackingEnd);
    expose("panel_PlayEnd", panel_PlayEnd);
    expose("btn_PlayEnd", btn_PlayEnd);
    expose("textClothes", textClothes);
    expose("textTip", textTip);
    expose("textTotal", textTotal);
    expose("textClothesPrice", textClothesPrice);
    expose("textTipPrice", textTipPrice);
    expose("textTotalPrice", textTotalPrice);
    expose("textShopName", textShopName);
    expose("textCashCount", textCashCount);
    expose("textCash", textCash);
    expose("textPerfect", textPerfect);
    expose("image_SmallDesignBag", image_SmallDesignBag);
    expose("image_bgPlay", image_bgPlay);
    expose("character", character);
    expose("imageList_Dress", imageList_Dress);
    expose("list_PlayInventory", list_PlayInventory);
    expose("image_SelectedCell", image_SelectedCell);
    expose("textBagName", textBagName);
    expose("image_BagBody", image_BagBody);
    expose("image_BagPattern", image_BagPattern);
    expose("image_BagHandle", image_BagHandle);
    expose("image_SmallBagBody", image_SmallBagBody);
    expose("image_SmallBagPattern", image_SmallBagPattern);
    expose("image_SmallBagHandle", image_SmallBagHandle);
}

PlayManager::~PlayManager() {
    releaseInstance(instance);
}

// ---- creation and scene start ---------------------------------------------------------------

void PlayManager::onCreate() {
    // A second manager must stop here, or it would wipe the class-wide order of the one already in
    // charge.
    if (!claimInstance(instance)) return;
    // Static values outlive the manager that used them, so a guest left from an earlier scene is
    // cleared before anything reads it.
    strList_GuestDress.clear();
    guestBodyColor.clear();
    guestEyeColor.clear();
    guestCheekColor.clear();
    guestHairColor.clear();
    booFreePlay = false;
    guestIndex = 0;
    playId = 0;
    // The buy buttons are labelled before the tables are read, so a data error in one of them
    // does not leave the request panel's buy buttons without the slot they stand for.
    SetTag();
    DataDressTab();
    DataDress();
    DataPlay();
    DataGuestMessage();
}

void PlayManager::onStart() {
    SetPlayClose();
    show(panel_PlayInfo, false);
    // The character is hidden by SetPlayClose at this point; its animation is held still as well.
    if (character) character->animation().playing = false;
    show(image_SmallDesignBag, false);
    setText(textTitle, "● " + SystemTextManager::Text(203));
    setText(textClothes, SystemTextManager::Text(309));
    setText(textTip, SystemTextManager::Text(310));
    setText(textTotal, "★ " + SystemTextManager::Text(311));
    setText(textCash, SystemTextManager::Text(902));
    setText(textPerfect, SystemTextManager::Text(901));
    // The label below and the payout in WaitPackingEnd both use this field, so the guest is seen
    // to pay the amount shown here.
    guestCash = saved::guestCash.get();
    setText(textCashCount, "x " + culture().formatN0(guestCash));
}

// Both lists share one index: entry t holds a tab's code, which requests and dress categories are
// matched against, and its name in the saved language, which is only displayed.
void PlayManager::DataDressTab() {
    strList_DressTab.clear();
    strList_PlayPartsName.clear();
    for (const DressTabRow& row : Catalogue::dressTabs(saved::language.get())) {
        strList_DressTab.push_back(*row.tab);
        strList_PlayPartsName.push_back(*row.tabName);
    }
}

// Row i of the dress table, entry i of the four lists, cell i of iconList_Dress and layer i of
// imageList_Dress all stand for the same item. Reordering the table without the scene's lists
// would pair items with the wrong pictures and prices.
void PlayManager::DataDress() {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    strList_DressProperty.clear();
    intList_DressPrice.clear();
    const auto& table = Catalogue::dress();
    for (size_t i = 0; i < table.size(); ++i) {
        const DressRow& row = table[i];
        strList_DressCategory.push_back(*row.category);
        strList_DressImage.push_back(*row.image);
        strList_DressProperty.push_back(*row.subCategory);
        intList_DressPrice.push_back(*row.price);
        // A row without a cell is still added to the lists, so the indexes of later rows do not
        // shift.
        if (auto* cell = at(iconList_Dress, i)) {
            // A slot shows the item on its icon; a cell without one shows it itself.
            auto* item = cell->get<DressInventoryItem>();
            engine::Element* picture = item && item->icon_Item ? item->icon_Item : cell;
            picture->sprite().path = "Icon/Dress/I_" + strList_DressImage.back();
            // The name is a key, not a label: the cell compares it with the wished image, and
            // Btn_ChangeDress reads it from the pressed cell to find the layer to show.
            cell->setName(strList_DressImage.back());
        }
    }
}

// All ten lists are filled together, so index k means the same request row in each of them. A new
// column has to be cleared and pushed here too, or it falls out of step.
void PlayManager::DataPlay() {
    for (auto* list : {&intList_PlayId, &intList_PlayFree}) list->clear();
    for (auto* list : {&strList_PlayParts01, &strList_PlayParts02, &strList_PlayParts03,
                       &strList_PlayParts04, &strList_PlayParts01_Image, &strList_PlayParts02_Image,
                       &strList_PlayParts03_Image, &strList_PlayParts04_Image})
        list->clear();
    const int shop = saved::myShop.get();
    for (const PlayRow& row : Catalogue::plays()) {
        // Requests build up over the shops: with shop 2 saved, rows for shop 2 and lower are kept
        // and a row for shop 3 is skipped. GuestManager, by contrast, takes only the guests of the
        // exact shop.
        if (*row.shop > shop) continue;
        intList_PlayId.push_back(*row.id);
        intList_PlayFree.push_back(*row.freePlay);
        strList_PlayParts01.push_back(*row.parts[0]);
        strList_PlayParts02.push_back(*row.parts[1]);
        strList_PlayParts03.push_back(*row.parts[2]);
        strList_PlayParts04.push_back(*row.parts[3]);
        strList_PlayParts01_Image.push_back(*row.partsImage[0]);
        strList_PlayParts02_Image.push_back(*row.partsImage[1]);
        strList_PlayParts03_Image.push_back(*row.partsImage[2]);
        strList_PlayParts04_Image.push_back(*row.partsImage[3]);
    }
}

void PlayManager::DataGuestMessage() {
    strList_GuestMessage_Fail.clear();
    strList_GuestMessage_Success.clear();
    for (const GuestMessageRow& row : Catalogue::guestMessages(saved::language.get())) {
        // The type must match exactly, capitals included; a row of another type goes into neither
        // list.
        const std::string& type = *row.type;
        if (type == "Fail")
            strList_GuestMessage_Fail.push_back(*row.message);
        else if (type == "Success")
            strList_GuestMessage_Success.push_back(*row.message);
    }
}

void PlayManager::SetTag() {
    // The tag is the button's slot number as text, which Btn_PlayItemBuy turns back into an index
    // of the selected parts.
    for (size_t i = 0; i < btnList_PlayItemBuy.size(); ++i)
        if (btnList_PlayItemBuy[i]) btnList_PlayItemBuy[i]->setTag(std::to_string(i));
}

// Returns cameras and play panels to the shop view. ui_Main and panel_PlayInfo are not touched, so
// callers set those themselves.
void PlayManager::SetPlayClose() {
    show(mainCam, true);
    for (auto* e :
         {characterCam, panel_Play, panel_Packing, panel_PlayEnd, image_bgPlay, character})
        show(e, false);
}

// ---- the request panel ----------------------------------------------------------------------

void PlayManager::Btn_ShowPlayInfo() {
    // Everything on the panel is hidden first because SetPlayParts and SetPlayPartsFree only
    // switch elements on; a shorter request would otherwise keep slots of the one before.
    HideOrShowList(iconList_PlayInfo, false);
    HideOrShowList(imageList_PlayInfoActive, false);
    HideOrShowList(iconList_Check, false);
    HideOrShowList(btnList_PlayItemBuy, false);
    // A guest without a request row starts from nothing rather than the last guest's request.
    strList_PlayParts.clear();
    strList_SelectedPlayParts.clear();
    booFreePlay = false;
    // Finds the request by id and lets its free-play flag choose how the panel is filled. Ids have
    // to be unique, since the called methods gather the parts of every row with this id.
    for (size_t k = 0; k < intList_PlayId.size(); ++k) {
        if (intList_PlayId[k] != playId) continue;
        if (intList_PlayFree[k] != 0) {
            booFreePlay = true;
            SetPlayPartsFree();
        } else {
            booFreePlay = false;
            SetPlayParts();
        }
    }
    // Only a request for a single part gets its name written out, looked up from the tab code.
    if (strList_SelectedPlayParts.size() == 1) {
        setText(textRequestPartName, {});
        for (size_t t = 0; t < strList_DressTab.size(); ++t)
            if (strList_DressTab[t] == strList_SelectedPlayParts.front())
                setText(textRequestPartName, strList_PlayPartsName[t]);
    }
    // The optional layout hook needs the final number of parts, so it runs after the lists are
    // filled; a guest without a request row gives 0.
    if (fitRequest) fitRequest(strList_SelectedPlayParts.size());
    showPopping(panel_PlayInfo);
    if (audio()) audio()->PlayPaperSound();
}

void PlayManager::SetPlayParts() {
    strList_PlayParts.clear();
    strList_SelectedPlayParts.clear();
    strList_PlayPartsImage.clear();
    strList_SelectedPlayPartsImage.clear();
    for (size_t k = 0; k < intList_PlayId.size(); ++k) {
        if (intList_PlayId[k] != playId) continue;
        for (const auto* list : {&strList_PlayParts01, &strList_PlayParts02, &strList_PlayParts03,
                                 &strList_PlayParts04})
            strList_PlayParts.push_back((*list)[k]);
        for (const auto* list : {&strList_PlayParts01_Image, &strList_PlayParts02_Image,
                                 &strList_PlayParts03_Image, &strList_PlayParts04_Image})
            strList_PlayPartsImage.push_back((*list)[k]);
    }
    // Unused columns hold "none" and are dropped from both lists at once, which keeps each part
    // beside its image. Columns A, none, B, none become slots 0 and 1 for A and B, so a slot
    // number is not a column number.
    for (size_t j = 0; j < strList_PlayParts.size(); ++j) {
        if (strList_PlayParts[j] == "none") continue;
        strList_SelectedPlayParts.push_back(strList_PlayParts[j]);
        strList_SelectedPlayPartsImage.push_back(strList_PlayPartsImage[j]);
    }
    for (size_t j = 0; j < strList_SelectedPlayParts.size(); ++j) {
        const std::string& image = strList_SelectedPlayPartsImage[j];
        if (auto* icon = at(iconList_PlayInfo, j)) {
            icon->sprite().path = "Icon/Dress/I_" + image;
            icon->setActive(true);
        }
        // Fewer than one owned means the slot offers its buy button; otherwise it is highlighted
        // and checked.
        if (saved::myDress(image).get() < 1) {
            show(at(btnList_PlayItemBuy, j), true);
            // The flag is stored before the cat speaks, so a request with several missing items,
            // or a later one, does not start the tutorial again.
            if (saved::tutorialPlayInfoPlay.get() == 0) {
                saved::tutorialPlayInfoPlay.set(1);
                if (CatMessageManager::instance) CatMessageManager::instance->ShowTutorial_Play();
            }
        } else {
            show(at(imageList_PlayInfoActive, j), true);
            show(at(iconList_Check, j), true);
        }
    }
}

// A free request names only the kinds of clothing, so the slots show a picture of the part instead
// of an item, and there is nothing to check as owned or to buy.
void PlayManager::SetPlayPartsFree() {
    strList_PlayParts.clear();
    strList_SelectedPlayParts.clear();
    for (size_t k = 0; k < intList_PlayId.size(); ++k) {
        if (intList_PlayId[k] != playId) continue;
        for (const auto* list : {&strList_PlayParts01, &strList_PlayParts02, &strList_PlayParts03,
                                 &strList_PlayParts04})
            strList_PlayParts.push_back((*list)[k]);
    }
    for (const auto& part : strList_PlayParts)
        if (part != "none") strList_SelectedPlayParts.push_back(part);
    for (size_t j = 0; j < strList_SelectedPlayParts.size(); ++j) {
        if (auto* icon = at(iconList_PlayInfo, j)) {
            icon->sprite().path = "UI/I_Play_" + strList_SelectedPlayParts[j];
            icon->setActive(true);
        }
    }
    if (saved::tutorialPlayInfoFreePlay.get() == 0) {
        saved::tutorialPlayInfoFreePlay.set(1);
        if (CatMessageManager::instance) CatMessageManager::instance->ShowTutorial_FreePlay();
    }
}

void PlayManager::Btn_ClosePlayInfo() {
    show(panel_PlayInfo, false);
}

void PlayManager::Btn_PlayItemBuy() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    // Turns the tag into a slot, limited to the images of the current request, so the index below
    // stays inside the list.
    std::optional<size_t> j = cellPosition(pressed->tag(), strList_SelectedPlayPartsImage.size());
    if (!j || !ShoppingManager::instance) return;
    ShoppingManager::instance->Btn_BuyPlayItem(strList_SelectedPlayPartsImage[*j]);
    ShoppingManager::boolBuyPlayItem = true;
}

void PlayManager::Btn_StartPlay() {
    // A sequence left over from an order that was closed early must not reach into this one.
    stopAllSequences();
    show(ui_Main, false);
    show(panel_PlayInfo, false);
    show(panel_Play, true);
    for (auto* e :
         {image_Perfect, image_ScoreMessage, btn_Confirm_DoPacking, btn_Next, btn_PlayEnd})
        show(e, false);
    show(mainCam, false);
    show(characterCam, true);
    show(image_bgPlay, true);
    show(character, true);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_Hide();

    ShowGuestDress();
    SetGuestDressColor();

    // Running totals belong to one order and must start at zero here, as Btn_Next only ever adds
    // to them. playPartsNum also has to be 0 before SetTabGuestDress below reads it.
    strList_UserSelectedImage.clear();
    strUserSelectedImage.clear();
    strGuestMessage.clear();
    playPartsNum = 0;
    playScore = 0;
    userDressTotalPrice = 0;
    userDressPrice = 0;
    boolMatch = false;

    if (fitDressing) {
        // The hook gets the largest number of items that one part will offer, so a single layout
        // fits the whole order: parts offering 3, 7 and 5 items give 7.
        size_t most = 0;
        for (const std::string& p : strList_SelectedPlayParts) most = std::max(most, offered(p));
        fitDressing(most);
    }
    // Undoes the checkout layout that WaitPackingEnd turns on at the end of an order.
    if (fitCheckout) fitCheckout(false);
    SetTabGuestDress();
    SetHeart();

    // The player's own name is shown as typed, never read as markup (as the interior does).
    setText(textShopName,
            engine::unbreakable(engine::escapeRichText(InteriorManager::shownShopName())));
    show(image_SmallDesignBag, false);
}

void PlayManager::ShowGuestDress() {
    HideList(imageList_Dress);
    // Layers are matched by name, so the guest's dress list must use the same names as the
    // elements in imageList_Dress.
    for (auto* layer : imageList_Dress)
        if (layer && contains(strList_GuestDress, layer->name())) layer->setActive(true);
}

// Positions in strList_GuestDress have fixed roles: 0 takes the body colour, 1 and 2 the eye
// colour, 3 the cheek colour, 5 and 6 the hair colour. Position 4 and those from 7 on keep the
// tint they have, so the order of that list matters.
void PlayManager::SetGuestDressColor() {
    for (size_t d = 0; d < imageList_Dress.size(); ++d) {
        int dressNum = static_cast<int>(d);
        SetColor(0, dressNum, guestBodyColor);
        SetColor(1, dressNum, guestEyeColor);
        SetColor(2, dressNum, guestEyeColor);
        SetColor(3, dressNum, guestCheekColor);
        SetColor(5, dressNum, guestHairColor);
        SetColor(6, dressNum, guestHairColor);
    }
}

void PlayManager::SetColor(int index, int dressNum, const std::string& colorName) {
    auto* layer = at(imageList_Dress, static_cast<size_t>(dressNum));
    // A guest with a shorter dress list simply has no piece at this position, and nothing is
    // tinted.
    if (!layer || index < 0 || static_cast<size_t>(index) >= strList_GuestDress.size()) return;
    if (strList_GuestDress[static_cast<size_t>(index)] == layer->name())
        layer->sprite().tint = tintFromCode(colorName);
}

// ---- dressing -------------------------------------------------------------------------------

size_t PlayManager::offered(const std::string& part) const {
    // Counts with the tests SetTabGuestDress uses to fill the inventory, apart from its check that
    // a cell exists. A change to one belongs in the other, or the layout is sized for the wrong
    // number of cells.
    size_t n = 0;
    for (size_t i = 0; i < strList_DressCategory.size(); ++i) {
        const auto* layer = i < imageList_Dress.size() ? imageList_Dress[i] : nullptr;
        if (strList_DressCategory[i] != part || !layer) continue;
        if (!contains(strList_GuestDress, layer->name()) &&
            saved::myDress(layer->name()).get() >= 1)
            ++n;
    }
    return n;
}

void PlayManager::SetTabGuestDress() {
    // Must come before the cells are shown, because each one reads this number on being enabled to
    // decide on its heart.
    DressInventoryItem::playPartsNum = playPartsNum;
    HideOrShowList(iconList_Dress, false);
    show(image_SelectedCell, false);
    // Off and on again, so the inventory counts as newly shown for each part even if it was
    // already open.
    show(image_PlayInventory, false);
    show(image_PlayInventory, true);
    if (list_PlayInventory) {
        // Each part starts at the top of the list. The velocity is cleared too, or a swipe made
        // during the last part would carry the new list away.
        engine::setScrollOffset(*list_PlayInventory, 0);
        if (auto* view = list_PlayInventory->scrollPart()) view->velocity = 0;
    }
    const size_t part = static_cast<size_t>(playPartsNum);
    // Also covers an empty request, where part 0 is already past the end.
    if (part >= strList_SelectedPlayParts.size()) return;
    const std::string& p = strList_SelectedPlayParts[part];
    for (size_t t = 0; t < strList_DressTab.size(); ++t)
        if (strList_DressTab[t] == p) setText(textPlayPartsName, "● " + strList_PlayPartsName[t]);
    // What counts as a match is the wished item's property, not the item itself, so another item
    // of the same part with that property pleases the guest as well. Free play accepts anything
    // and needs no lookup.
    if (!booFreePlay && part < strList_SelectedPlayPartsImage.size()) {
        const std::string& wanted = strList_SelectedPlayPartsImage[part];
        for (size_t i = 0; i < strList_DressImage.size(); ++i)
            if (strList_DressImage[i] == wanted)
                strGuestWantsDressProperty = strList_DressProperty[i];
    }
    for (size_t i = 0; i < strList_DressCategory.size(); ++i) {
        if (strList_DressCategory[i] != p) continue;
        auto* layer = at(imageList_Dress, i);
        auto* cell = at(iconList_Dress, i);
        if (!layer || !cell) continue;
        // What the guest already wears is not offered, and neither is an item the player does not
        // own.
        if (contains(strList_GuestDress, layer->name())) continue;
        if (saved::myDress(layer->name()).get() >= 1) cell->setActive(true);
    }
}

void PlayManager::SetHeart() {
    HideOrShowList(iconList_Heart, false);
    for (size_t j = 0; j < strList_SelectedPlayParts.size(); ++j) {
        auto* heart = at(iconList_Heart, j);
        if (!heart) continue;
        heart->setActive(true);
        // Shown, a pop starts over; an empty heart rests at its end, full size, and pops only
        // when it fills.
        heart->animation().playing = false;
        heart->animation().time = heart->animation().period;
        heart->sprite().path = kHeartEmpty;
    }
}

void PlayManager::Btn_ChangeDress() {
    show(image_Perfect, false);
    engine::Element* pressed = host().selectedButton();
    strUserSelectedImage = pressed ? pressed->name() : std::string();
    const size_t part = static_cast<size_t>(playPartsNum);
    if (part >= strList_SelectedPlayParts.size()) return;
    const std::string& p = strList_SelectedPlayParts[part];
    // The price upgrade is stored per part, so it is read once for the part being dressed.
    const bool raised = saved::priceUpgrade(p).get() != 0;
    std::string property;
    for (size_t i = 0; i < strList_DressCategory.size(); ++i) {
        if (strList_DressCategory[i] != p) continue;
        auto* layer = at(imageList_Dress, i);
        if (!layer) continue;
        // Every layer of this part is hidden before the chosen one is shown, which takes off both
        // the previous pick and the guest's own piece of that kind.
        layer->setActive(false);
        if (layer->name() != strUserSelectedImage) continue;
        layer->setActive(true);
        property = strList_DressProperty[i];
        // The raise is cut to a whole number for each item, before prices are summed: an item at
        // 250 counts as 252.
        userDressPrice =
            raised ? scaled(intList_DressPrice[i], kPriceRaise) : intList_DressPrice[i];
    }
    // Only notes the match. The score changes in Btn_Next, so trying several items for one part
    // cannot earn more than one heart.
    if (booFreePlay || property == strGuestWantsDressProperty) {
        boolMatch = true;
        showPopping(image_Perfect);
        if (audio()) audio()->PlayPopSound();
    } else {
        boolMatch = false;
    }
    if (auto* item = pressed ? pressed->get<DressInventoryItem>() : nullptr;
        item && item->image_SelectedCell) {
        // The field holds the frame of the last pressed cell. That frame is hidden before the
        // field moves to the new cell's frame, or two cells would look selected.
        show(image_SelectedCell, false);
        image_SelectedCell = item->image_SelectedCell;
        show(image_SelectedCell, true);
    }
    // Going on is possible only after a pick, since Btn_Next hides this button again for the next
    // part.
    show(btn_Next, true);
}

void PlayManager::Btn_Next() {
    show(image_Perfect, false);
    show(btn_Next, false);
    if (boolMatch) {
        playScore += 1;
        SetAddHeart();
        // Cleared once counted, so a match cannot carry over to the next part.
        boolMatch = false;
    }
    strList_UserSelectedImage.push_back(strUserSelectedImage);
    userDressTotalPrice += userDressPrice;
    // With three parts, presses at 0 and 1 move on and the press at 2 shows the score. The size is
    // made an int first because an unsigned size of 0 minus 1 would wrap to a huge number.
    if (playPartsNum < static_cast<int>(strList_SelectedPlayParts.size()) - 1) {
        playPartsNum += 1;
        SetTabGuestDress();
    } else {
        ShowScore();
    }
    if (audio()) audio()->PlayPaperSound();
}

void PlayManager::SetAddHeart() {
    // Hearts fill from the first one by score, not by part: a miss on the first part and a match
    // on the second fill heart 0.
    for (int j = 0; j < playScore; ++j)
        setSprite(at(iconList_Heart, static_cast<size_t>(j)), kHeartFull);
    if (auto* heart = at(iconList_Heart, static_cast<size_t>(playScore - 1))) {
        heart->setActive(false);
        heart->setActive(true);
        // SetHeart left the animation stopped at its end, so it is rewound and started here for
        // the newly filled heart alone.
        heart->animation().time = 0;
        heart->animation().playing = true;
    }
}

void PlayManager::ShowScore() {
    show(image_PlayInventory, false);
    // Only a match on each requested part counts as success; one miss brings a failure message and
    // no smile.
    if (playScore == static_cast<int>(strList_SelectedPlayParts.size())) {
        ShowGuestSmile();
        ShowGuestMessage(strList_GuestMessage_Success);
    } else {
        ShowGuestMessage(strList_GuestMessage_Fail);
    }
    setText(textScoreMessage, strGuestMessage);
    showPopping(image_ScoreMessage);
    startSequence(WaitBtn_DoPacking());
}

void PlayManager::ShowGuestSmile() {
    // Hiding comes first because the smiling eyes may themselves be in the eye category and would
    // vanish if shown earlier.
    for (size_t i = 0; i < strList_DressCategory.size(); ++i)
        if (strList_DressCategory[i] == kEyeCategory) show(at(imageList_Dress, i), false);
    for (size_t i = 0; i < strList_DressImage.size(); ++i) {
        if (strList_DressImage[i] != kSmileEyes) continue;
        if (auto* layer = at(imageList_Dress, i)) {
            // SetGuestDressColor tints only pieces the guest arrived in, so these eyes need her
            // colour set now.
            layer->sprite().tint = tintFromCode(guestEyeColor);
            layer->setActive(true);
        }
    }
}

void PlayManager::ShowGuestMessage(const std::vector<std::string>& listName) {
    // An empty list leaves no valid index to draw, so the message is blank instead.
    if (listName.empty()) {
        strGuestMessage.clear();
        return;
    }
    strGuestMessage =
        listName[static_cast<size_t>(random().range(0, static_cast<int>(listName.size())))];
}

// ---- packing and checkout -------------------------------------------------------------------

engine::Sequence PlayManager::WaitBtn_DoPacking() {
    co_await engine::seconds(kPackingOfferDelay);
    show(btn_Confirm_DoPacking, true);
}

void PlayManager::Btn_Confirm_DoPacking() {
    // Passing no count ends the dressing layout that Btn_StartPlay asked for.
    if (fitDressing) fitDressing(std::nullopt);
    show(panel_Play, false);
    show(panel_Packing, true);
    show(btn_PackingEnd, false);
    show(character, false);
    HideOrShowList(imageList_PackingItem, false);
    // Picks were stored in the order of the parts, so slot j shows what was chosen for part j.
    for (size_t j = 0; j < strList_UserSelectedImage.size(); ++j) {
        auto* slot = at(imageList_PackingItem, j);
        if (!slot) continue;
        if (auto* icon = at(iconList_PackingItem, j)) {
            icon->sprite().path = "Character/" + strList_UserSelectedImage[j];
            icon->sprite().nativeSize = true;
            // A piece dragged into the bag last time vanished; this order brings it back.
            icon->setActive(true);
        }
        slot->setActive(true);
    }
    // The end button comes after a fixed wait, whether or not the pieces were dragged into the
    // bag.
    startSequence(WaitBtn_PackingEnd());
    if (audio()) audio()->PlayPaperSound();
}

engine::Sequence PlayManager::WaitBtn_PackingEnd() {
    co_await engine::seconds(kPackingDuration);
    show(btn_PackingEnd, true);
}

void PlayManager::Btn_PackingEnd() {
    startSequence(WaitPackingEnd());
    if (audio()) audio()->PlayCashRegisterSound();
}

engine::Sequence PlayManager::WaitPackingEnd() {
    // The steps down to the first wait, payment included, form one stretch; a wait placed among
    // them would let the order be closed half paid.
    if (fitCheckout) fitCheckout(true);
    showPopping(image_SmallDesignBag);
    show(panel_Packing, false);
    showPopping(panel_PlayEnd);
    show(character, true);
    if (MyMoneyManager::instance) {
        MyMoneyManager::instance->UI_Show();
        MyMoneyManager::instance->UI_SortUp();
    }
    // The share is taken from the sum, so a fraction is lost only once: three items at 7 make 21
    // and pay 8, where separate shares would pay 6. With a sum of 400, a guestTip of 10 and two
    // matches, clothes give 160, the tip 20 and the total 180.
    const int clothes = scaled(userDressTotalPrice, kClothesShare);
    const int tip = guestTip * playScore;
    const int total = clothes + tip;
    setText(textClothesPrice, culture().formatN0(clothes));
    setText(textTipPrice, culture().formatN0(tip));
    setText(textTotalPrice, culture().formatN0(total));
    if (MyMoneyManager::instance) {
        MyMoneyManager::instance->AddMoney("Coin", total);
        // Cash is paid in full whatever the score; only the tip depends on it.
        MyMoneyManager::instance->AddMoney("Cash", guestCash);
    }
    // Paid, her order is over: she leaves her spot in the same press, so a kill on the
    // receipt can never bring her back to be paid again.
    saved::guestId(guestIndex).erase();
    saved::guestSpot(guestIndex).erase();
    co_await engine::seconds(kCoinSoundDelay);
    if (audio()) audio()->PlayCoinSound();
    // Counted from the coin sound, so the end button appears three seconds after the receipt.
    co_await engine::seconds(kEndButtonDelay);
    showPopping(btn_PlayEnd);
}

void PlayManager::Btn_ClosePlay() {
    // The dressing panel's close control also ends here: nothing of this order may run on.
    stopAllSequences();
    SetPlayClose();
    show(panel_Play, false);
    show(ui_Main, true);
    show(image_SmallDesignBag, false);
    HideOrShowList(iconList_Dress, false);
    // After checkout these keys are already gone; on an early close this is where the guest gives
    // up her spot.
    saved::guestId(guestIndex).erase();
    saved::guestSpot(guestIndex).erase();
    // Erasing the keys does not change the figure on screen, so it is hidden directly.
    if (GuestManager::instnace) GuestManager::instnace->HideGuest(guestIndex);
    if (MyMoneyManager::instance) {
        MyMoneyManager::instance->UI_Show();
        MyMoneyManager::instance->UI_SortDown();
    }
}

}  // namespace bellacove::game
