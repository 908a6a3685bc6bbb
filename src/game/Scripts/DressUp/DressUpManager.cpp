/*
 * Runs the dressing screen: it fills tabs, item icons and colour swatches from the catalogue,
 * shows the worn outfit on the character's layers and writes it back to the saved keys. Icons,
 * layers and the category and image lists are joined by index, in catalogue row order, so they
 * must keep the same order. onCreate loads the tables and labels the buttons from them; onStart
 * then draws the saved outfit and picks the first tab. Putting an item on changes only the layers
 * until SaveDress runs on a pause or on leaving, while colours and the two clear buttons change
 * the saved keys at once.
 */
#include "game/Scripts/DressUp/DressUpManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/DressUp/MoveFurniture.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/BaseOutfit.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Global/Tint.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

DressUpManager* DressUpManager::instance = nullptr;

namespace {

// The reset's eye and eyebrow colour, and its blush.
constexpr size_t kBaseEyeColor = 8;
// Both numbers are zero-based positions in the palette, so a palette of 16 colours has an eye
// colour but no blush.
constexpr size_t kBaseCheekColor = 16;
// "Nothing to wear here yet", under a tab of which she owns nothing.
constexpr int kEmptyTabMessage = 331;
// "Everything you buy in New Arrivals and Specials...", under a tab she owns only part of.
constexpr int kMoreClothesMessage = 332;

// Gives null past the end instead of reading there. A negative int cast to size_t becomes a huge
// number and gives null too. The pointer goes stale once the list is refilled.
template <class T>
const T* itemAt(const std::vector<T>& list, size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

std::string DressUpManager::savedCode(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return platform::Culture::toHex6({byte(c.r), byte(c.g), byte(c.b), 255});
}

DressUpManager::DressUpManager() {
    expose("iconList_Tab", iconList_Tab);
    expose("iconList_Dress", iconList_Dress);
    expose("iconList_ColorPalette", iconList_ColorPalette);
    expose("imageList_Dress", imageList_Dress);
    expose("imageList_DressCloset", imageList_DressCloset);
    expose("bg_ColorPalette", bg_ColorPalette);
    expose("btn_ClearDress", btn_ClearDress);
    expose("ani_CharacterIdle", ani_CharacterIdle);
    expose("text_EmptyTab", text_EmptyTab);
    expose("text_TabName", text_TabName);
    expose("text_MoreClothes", text_MoreClothes);
}

DressUpManager::~DressUpManager() {
    releaseInstance(instance);
}

void DressUpManager::onCreate() {
    // When the claim fails the tables stay empty, and the loops bounded by them do nothing.
    if (!claimInstance(instance)) return;
    DataDressCategory();
    DataTab();
    DataColorPalette();
    SetTag();
    SetDressName();
    SetColorPalette();
    // Furniture stays put until the room editor opens.
    MoveFurniture::boolCanMoveFurniture = false;
}

void DressUpManager::onApplicationPause(bool paused) {
    // Before the scene has shown the saved outfit, the layers say nothing worth keeping.
    if (paused && started()) SaveDress();
}

void DressUpManager::onStart() {
    // SetForTab leaves the icons of unowned items in the current tab as they are, so they stay
    // hidden only because everything is hidden here first.
    HideList(iconList_Dress);
    // Comes before SetForStart, which tints just the selected tab and would otherwise have its
    // tint overwritten.
    SetTabColor();
    ShowMyDress();
    if (btn_ClearDress) btn_ClearDress->setActive(false);
    if (bg_ColorPalette) bg_ColorPalette->setActive(false);
    if (ani_CharacterIdle) ani_CharacterIdle->animation().playing = false;
    saved::tutorialDressUp.set(1);
    SetForStart();
}

void DressUpManager::DataDressCategory() {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    size_t i = 0;
    for (const DressRow& row : Catalogue::dress()) {
        const std::string& category = *row.category;
        const std::string& image = *row.image;
        strList_DressCategory.push_back(category);
        strList_DressImage.push_back(image);
        // Only an owned item gets its picture here. The index still advances for the others, which
        // keeps icon i on catalogue row i.
        if (i < iconList_Dress.size() && saved::myDress(image).get() > 0)
            iconList_Dress[i]->sprite().path = "Icon/Dress/I_" + image;
        ++i;
    }
}

// The four lists grow together, one entry per row, so index_Tab picks the same tab in each of
// them.
void DressUpManager::DataTab() {
    strList_Tab.clear();
    strList_TabOn.clear();
    strList_TabPalette.clear();
    strList_TabName.clear();
    size_t i = 0;
    for (const DressTabRow& row : Catalogue::dressTabs(saved::language.get())) {
        const std::string& tab = *row.tab;
        strList_Tab.push_back(tab);
        strList_TabOn.push_back(*row.on);
        strList_TabPalette.push_back(*row.palette);
        strList_TabName.push_back(*row.tabName);
        if (i < iconList_Tab.size()) iconList_Tab[i]->sprite().path = "UI/I_" + tab;
        ++i;
    }
}

void DressUpManager::DataColorPalette() {
    strList_ColorPalette.clear();
    for (const ColorPaletteRow& row : Catalogue::colorPalette())
        strList_ColorPalette.push_back(*row.hexCode);
}

// The tag is the tab's position, which Btn_Tab reads back to learn which tab was pressed.
void DressUpManager::SetTag() {
    for (size_t i = 0; i < iconList_Tab.size(); ++i) iconList_Tab[i]->setTag(std::to_string(i));
}

// The icon takes the item's image name, which Btn_ChangeDress compares with the layers' names to
// find what to put on.
void DressUpManager::SetDressName() {
    for (size_t i = 0; i < iconList_Dress.size() && i < strList_DressImage.size(); ++i)
        iconList_Dress[i]->setName(strList_DressImage[i]);
}

void DressUpManager::SetColorPalette() {
    for (size_t i = 0; i < iconList_ColorPalette.size() && i < strList_ColorPalette.size(); ++i) {
        iconList_ColorPalette[i]->sprite().tint = tintFromCode(strList_ColorPalette[i]);
        // The swatch carries its colour code as its name; Btn_ChangeColor passes that name on as
        // the colour to apply and save.
        iconList_ColorPalette[i]->setName(strList_ColorPalette[i]);
    }
}

void DressUpManager::SetTabColor() {
    for (auto* tab : iconList_Tab) tab->sprite().tint = tabColor();
}

bool DressUpManager::ownsAnyOf(const std::string& tab) const {
    for (size_t i = 0; i < strList_DressCategory.size(); ++i)
        if (strList_DressCategory[i] == tab && saved::myDress(strList_DressImage[i]).get() > 0)
            return true;
    return false;
}

// The count matches the icons SetForTab shows, and goes to fitTray.
size_t DressUpManager::ownedOf(const std::string& tab) const {
    size_t n = 0;
    for (size_t i = 0; i < strList_DressCategory.size(); ++i)
        if (strList_DressCategory[i] == tab && saved::myDress(strList_DressImage[i]).get() > 0) ++n;
    return n;
}

// A tab without any items counts as fully owned, so SetForTab tests for an empty tab first.
bool DressUpManager::ownsAllOf(const std::string& tab) const {
    for (size_t i = 0; i < strList_DressCategory.size(); ++i)
        if (strList_DressCategory[i] == tab && saved::myDress(strList_DressImage[i]).get() <= 0)
            return false;
    return true;
}

void DressUpManager::SetForStart() {
    // The scene opens on the outerwear tab, or when she owns none, on the next tab that lists
    // something, so the first thing she sees are clothes to pick.
    if (!strList_Tab.empty() && index_Tab >= 0 &&
        static_cast<size_t>(index_Tab) < strList_Tab.size() && !ownsAnyOf(strTab)) {
        // Tries the tabs after the current one and wraps round: with five tabs and index 3, the
        // order is 4, 0, 1, 2. If she owns nothing in any of them, the first choice stays.
        for (size_t step = 1; step < strList_Tab.size(); ++step) {
            size_t i = (static_cast<size_t>(index_Tab) + step) % strList_Tab.size();
            if (!ownsAnyOf(strList_Tab[i])) continue;
            index_Tab = static_cast<int>(i);
            // index_Tab and strTab have to move together: SetForTab picks the icons by strTab, but
            // the palette, clear button and tab name by index_Tab.
            strTab = strList_Tab[i];
            break;
        }
    }
    if (index_Tab >= 0 && static_cast<size_t>(index_Tab) < iconList_Tab.size())
        iconList_Tab[index_Tab]->sprite().tint = inactiveColor;
    SetForTab();
}

bool DressUpManager::tabIs(const std::vector<std::string>& list, const char* value) const {
    // A table shorter than the selected tab reads as neither "TRUE" nor anything else.
    const std::string* cell =
        index_Tab >= 0 ? itemAt(list, static_cast<size_t>(index_Tab)) : nullptr;
    return cell && *cell == value;
}

// Brings everything that depends on the selected tab up to date: icons, clear button, palette, the
// two messages, the tab's name and the tray's size. Run it after index_Tab and strTab are set.
void DressUpManager::SetForTab() {
    for (size_t i = 0; i < iconList_Dress.size() && i < strList_DressCategory.size(); ++i) {
        if (strList_DressCategory[i] != strTab)
            iconList_Dress[i]->setActive(false);
        else if (saved::myDress(strList_DressImage[i]).get() > 0)
            iconList_Dress[i]->setActive(true);
    }
    // The clear button shows unless the tab's cell is "TRUE", so a tab with no cell in the table
    // gets the button.
    if (btn_ClearDress) btn_ClearDress->setActive(!tabIs(strList_TabOn, "TRUE"));
    const bool palette = tabIs(strList_TabPalette, "TRUE");
    if (bg_ColorPalette) bg_ColorPalette->setActive(palette);
    bool empty = !ownsAnyOf(strTab);
    if (text_EmptyTab) {
        text_EmptyTab->setActive(empty);
        if (empty) text_EmptyTab->text().text = SystemTextManager::Text(kEmptyTabMessage);
    }
    // At most one of the two messages shows. Owning 0 of 12 items gives the empty message, 5 of 12
    // gives this one, and 12 of 12 gives neither.
    bool more = !empty && !ownsAllOf(strTab);
    if (text_MoreClothes) {
        text_MoreClothes->setActive(more);
        if (more) text_MoreClothes->text().text = SystemTextManager::Text(kMoreClothesMessage);
    }
    if (text_TabName) {
        const std::string* name =
            index_Tab >= 0 ? itemAt(strList_TabName, static_cast<size_t>(index_Tab)) : nullptr;
        text_TabName->text().text = name ? *name : std::string();
        if (engine::Element* plate = text_TabName->parent()) plate->setActive(name != nullptr);
    }
    if (fitTray) fitTray(ownedOf(strTab), palette, more);
}

// Reads the layers, not the saved keys, so it must follow each change to which layers are on.
void DressUpManager::MarkWorn() {
    for (size_t i = 0; i < iconList_Dress.size() && i < imageList_Dress.size(); ++i)
        if (engine::Element* mark = iconList_Dress[i]->find("Worn"))
            mark->setActive(imageList_Dress[i]->activeSelf());
}

// Draws the outfit from the saved keys, dropping anything put on since the last save. Hidden
// layers are tinted as well, so an item put on later already has its colour.
void DressUpManager::ShowMyDress() {
    HideList(imageList_Dress);
    for (size_t i = 0; i < imageList_Dress.size() && i < strList_DressImage.size(); ++i) {
        const std::string& image = strList_DressImage[i];
        if (saved::dress(image).get() == 1) imageList_Dress[i]->setActive(true);
        // An item without a saved tint keeps its category's natural look, as on the hub.
        imageList_Dress[i]->sprite().tint = layerTint(image, saved::dressColor(image).get());
    }
    MarkWorn();
}

void DressUpManager::Btn_Tab() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    // A tab whose tag is not its position is not one of this list's tabs.
    std::optional<int> position = cellNumber(pressed->tag());
    if (!position) return;
    SetTabColor();
    // The selected tab is the one in inactiveColor; the call above has just put the others back to
    // tabColor().
    pressed->sprite().tint = inactiveColor;
    index_Tab = *position;
    if (const std::string* tab = itemAt(strList_Tab, static_cast<size_t>(index_Tab))) strTab = *tab;
    SetForTab();
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

// Takes off every item of the current tab and puts the pressed one on in the same pass, so a
// category has one item on at a time. Pressing the worn item leaves it on.
void DressUpManager::Btn_ChangeDress() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    strImage = pressed->name();
    for (size_t i = 0; i < imageList_Dress.size() && i < strList_DressCategory.size(); ++i) {
        if (strList_DressCategory[i] != strTab) continue;
        imageList_Dress[i]->setActive(false);
        if (imageList_Dress[i]->name() == strImage) imageList_Dress[i]->setActive(true);
    }
    MarkWorn();
}

// Undresses the selected tab and erases its worn keys straight away. The colour keys stay, so an
// item put on again keeps its colour. A negative index_Tab is treated as the first tab.
void DressUpManager::Btn_ClearDress() {
    const std::string* tab = itemAt(strList_Tab, static_cast<size_t>(std::max(index_Tab, 0)));
    if (!tab) return;
    for (size_t i = 0; i < imageList_Dress.size() && i < strList_DressCategory.size(); ++i) {
        if (strList_DressCategory[i] != *tab) continue;
        imageList_Dress[i]->setActive(false);
        saved::dress(strList_DressImage[i]).erase();
    }
    MarkWorn();
}

void DressUpManager::Btn_ChangeColor() {
    if (engine::Element* pressed = host().selectedButton()) SetChangeColor(pressed->name(), strTab);
}

// Colours the whole category, worn or not, so changing to another item of the tab keeps the chosen
// colour. The code is saved for every row, even one that has no layer.
void DressUpManager::SetChangeColor(const std::string& hexCode, const std::string& tab) {
    engine::Color color = tintFromCode(hexCode);
    for (size_t i = 0; i < strList_DressCategory.size(); ++i) {
        if (strList_DressCategory[i] != tab) continue;
        if (i < imageList_Dress.size()) imageList_Dress[i]->sprite().tint = color;
        saved::dressColor(strList_DressImage[i]).set(hexCode);
    }
}

// SetDefaultDress rewrites the saved keys and ShowMyDress draws from them, so the order can't be
// swapped.
void DressUpManager::Btn_AllClearDress() {
    HideList(imageList_Dress);
    SetDefaultDress();
    ShowMyDress();
}

void DressUpManager::SetDefaultDress() {
    // Every item is cleared before the base outfit is marked, since marking adds items without
    // taking any off.
    for (const auto& image : strList_DressImage) {
        saved::dress(image).erase();
        saved::dressColor(image).erase();
    }
    for (const BaseOutfitItem& item : baseOutfit()) saved::dress(item.image).set(1);
    // A palette too short for the base colours leaves the face in its own colours rather
    // than reading past the table.
    const std::string* eye = itemAt(strList_ColorPalette, kBaseEyeColor);
    const std::string* cheek = itemAt(strList_ColorPalette, kBaseCheekColor);
    if (eye) {
        saved::dressColor("102_Face_Eye01").set(*eye);
        saved::dressColor("103_Face_Eyebrow01").set(*eye);
    }
    if (cheek) saved::dressColor("104_Face_Cheek01").set(*cheek);
    if (eye) {
        // Spreads the base colour over the whole category, so another eye or eyebrow picked later
        // matches.
        SetChangeColor(*eye, "Face_Eye");
        SetChangeColor(*eye, "Face_Eyebrow");
    }
    if (cheek) SetChangeColor(*cheek, "Face_Cheek");
}

// Makes the given layers the saved outfit, with layer i standing for catalogue row i. A hidden
// layer is written as 0 but its saved colour is left alone. A list shorter than the catalogue
// leaves the remaining items' keys untouched.
void DressUpManager::copyWornFrom(const std::vector<engine::Element*>& layers) {
    for (size_t i = 0; i < layers.size() && i < strList_DressImage.size(); ++i) {
        const std::string& image = strList_DressImage[i];
        if (layers[i]->activeSelf()) {
            saved::dressColor(image).set(savedCode(layers[i]->sprite().tint));
            saved::dress(image).set(1);
        } else {
            saved::dress(image).set(0);
        }
    }
}

void DressUpManager::SaveDress() {
    copyWornFrom(imageList_Dress);
}

// Takes the outfit from the closet's layers as they stand, so they must be showing the wanted
// slot. The worn layers change only through ShowMyDress, which reads back the keys just written.
void DressUpManager::LoadDress() {
    copyWornFrom(imageList_DressCloset);
    ShowMyDress();
}

void DressUpManager::Btn_GoToMain() {
    // Saved before the scene change is asked for, since items put on here exist only on this
    // scene's layers until then.
    SaveDress();
    if (GameSceneManager::instance) GameSceneManager::instance->LoadScene("Main");
}

}  // namespace bellacove::game
