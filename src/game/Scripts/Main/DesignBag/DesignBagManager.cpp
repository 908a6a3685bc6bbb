/*
 * Loads the bag's parts from a table, puts them on buttons and keeps one saved pick per category.
 * Buttons, strList_Image and strList_Category run in parallel by row, and a press is traced back
 * to its row through the button's name. The saved values are what counts: opening the panel draws
 * from them, a press writes them at once, and the frames are marked from them. onCreate has to
 * fill the lists before a press can be matched.
 */
#include "game/Scripts/Main/DesignBag/DesignBagManager.h"

#include <algorithm>

#include "engine/DataError.h"
#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/DesignBag/ShopName.h"
#include "game/Scripts/Main/DesignBag/ShowDesignBag.h"
#include "game/Scripts/Main/Main/InteriorManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

constexpr const char* kFrame = "UI/Frame_Item";
constexpr const char* kFrameChosen = "UI/Frame_Item_Selected";

}  // namespace

DesignBagManager* DesignBagManager::instance = nullptr;

DesignBagManager::DesignBagManager() {
    expose("panel_DesignBag", panel_DesignBag);
    expose("btnList_Item", btnList_Item);
    expose("image_BagBody", image_BagBody);
    expose("image_BagHandle", image_BagHandle);
    expose("image_BagPattern", image_BagPattern);
    expose("textTitle", textTitle);
    expose("textBagName", textBagName);
    expose("textDefaultName", textDefaultName);
    expose("textInputName", textInputName);
}

DesignBagManager::~DesignBagManager() {
    releaseInstance(instance);
}

void DesignBagManager::onCreate() {
    // A component that does not get the instance stops here, so it neither writes defaults nor
    // fills its lists.
    if (!claimInstance(instance)) return;
    // The defaults come first: a broken table must not leave the bag without a design.
    if (!saved::designBagBody.has()) {
        // The body's key stands for all three parts. They are written together here, so one test
        // is enough to tell a first run from a later one.
        saved::designBagBody.set(kDefaultBody);
        saved::designBagHandle.set(kDefaultHandle);
        saved::designBagPattern.set(kDefaultPattern);
    }
    DataDesignBag();
}

void DesignBagManager::onStart() {
    show(panel_DesignBag, false);
    setText(textTitle, "● " + SystemTextManager::Text(208));
}

void DesignBagManager::DataDesignBag() {
    strList_Category.clear();
    strList_Image.clear();
    for (const DesignBagRow& row : Catalogue::designBag()) {
        // Both cells are read before either is appended, so a bad row leaves the lists the
        // same length.
        std::string category = *row.category;
        std::string image = *row.image;
        // The lists grow by one per row, so their size is the current row number. A row without a
        // button of its own still enters the lists.
        size_t i = strList_Image.size();
        if (i < btnList_Item.size() && btnList_Item[i]) {
            // The name is the key Btn_ChangeImage looks up, so it must equal the image cell
            // exactly. Only the button's icon adds "I_" to the path; the bag's own pictures use
            // the plain name.
            btnList_Item[i]->setName(image);
            btnList_Item[i]->sprite().path = "DesignBag/I_" + image;
        }
        strList_Category.push_back(std::move(category));
        strList_Image.push_back(std::move(image));
    }
}

void DesignBagManager::Btn_OpenDesignBag() {
    ClearInput();
    // The saved design is drawn while the panel is still hidden, so it opens with the right bag,
    // name and frames.
    ShowSavedBag();
    show(panel_DesignBag, true);
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void DesignBagManager::Btn_CloseDesignBag() {
    show(panel_DesignBag, false);
    // The hub's own view of the bag stayed on screen under the panel.
    ShowDesignBag::RedrawShown();
}

void DesignBagManager::ShowSavedBag() {
    setSprite(image_BagBody, "DesignBag/" + saved::designBagBody.get());
    setSprite(image_BagHandle, "DesignBag/" + saved::designBagHandle.get());
    setSprite(image_BagPattern, "DesignBag/" + saved::designBagPattern.get());
    const std::string name = saved::shownText(saved::shopName.get());
    // Escaping is for display only; the stored name stays as the player typed it.
    setText(textBagName, engine::unbreakable(engine::escapeRichText(name)));
    ShowDefaultName(name);
    MarkChosen();
}

void DesignBagManager::Btn_ChangeImage() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    auto found = std::find(strList_Image.begin(), strList_Image.end(), pressed->name());
    if (found == strList_Image.end()) return;  // not one of the list's buttons
    strImage = pressed->name();
    // The position found serves both lists: a name found at row 4 takes its category from
    // strList_Category[4]. If two rows shared an image, the first would be used.
    index = static_cast<int>(found - strList_Image.begin());
    strCategory = strList_Category[static_cast<size_t>(index)];
    if (strCategory == "Body")
        setSprite(image_BagBody, "DesignBag/" + strImage);
    else if (strCategory == "Handle")
        setSprite(image_BagHandle, "DesignBag/" + strImage);
    else if (strCategory == "Pattern")
        setSprite(image_BagPattern, "DesignBag/" + strImage);
    saved::designBag(strCategory).set(strImage);
    // Must follow the save, because the frames are chosen by reading the saved value and not
    // strImage.
    MarkChosen();
}

void DesignBagManager::Btn_SaveName() {
    std::string name;
    // Takes a copy, since ClearInput empties the field at the end. An empty field saves an empty
    // name, which brings the default name back.
    if (textInputName) name = textInputName->textInput().text;
    setText(textBagName, engine::unbreakable(engine::escapeRichText(name)));
    ShowDefaultName(name);
    saved::shopName.set(name);
    ClearInput();
}

void DesignBagManager::ShowDefaultName(const std::string& name) {
    if (!textDefaultName) return;
    setText(textDefaultName, engine::unbreakable(InteriorManager::kDefaultShopName));
    show(textDefaultName, isBlankShopName(name));
}

void DesignBagManager::ClearInput() {
    if (!textInputName) return;
    textInputName->textInput().text.clear();
}

void DesignBagManager::MarkChosen() {
    // Stops at the shorter list, as buttons and rows may differ in number.
    for (size_t i = 0; i < btnList_Item.size() && i < strList_Image.size(); ++i) {
        engine::Element* frame = btnList_Item[i] ? btnList_Item[i]->parent() : nullptr;
        if (!frame) continue;
        // Each row is compared with the pick of its own category, so a body, a handle and a
        // pattern can be framed at the same time.
        bool chosen = saved::designBag(strList_Category[i]).get() == strList_Image[i];
        frame->sprite().path = chosen ? kFrameChosen : kFrame;
    }
}

}  // namespace bellacove::game
