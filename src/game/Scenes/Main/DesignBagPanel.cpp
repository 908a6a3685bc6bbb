#include "game/Scenes/Main/DesignBagPanel.h"

#include <algorithm>
#include <string>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/BagView.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Main/DesignBag/DesignBagManager.h"
#include "game/Scripts/Main/DesignBag/ShopName.h"
#include "game/Scripts/Main/DesignBag/ShowDesignBag.h"

namespace bellacove::game {
namespace {

using hub::kInk;

// The large bag under the ribbon, the name row under it, the parts below.
constexpr float kBagTop = 470;
constexpr float kBagWidth = 480;
constexpr float kBagHeight = 560;
constexpr float kNameRowTop = 840;
constexpr float kListTop = 940;
constexpr float kListWidth = 950;
constexpr float kListHeight = 570;
constexpr float kCell = 170;
constexpr float kSpacing = 14;
constexpr int kColumns = 5;

// One button per bag part of the table (the scene provides them, the manager names them).
int cellCount() {
    try {
        return static_cast<int>(Catalogue::designBag().size());
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the manager meets the same error and says no more
        return 0;
    }
}

}  // namespace

void buildDesignBagPanel(engine::Scene& scene, engine::Element& managers,
                         engine::Element& openButton) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("DesignBagManager").add<DesignBagManager>();
    ui::bindPress(openButton, m, "Btn_OpenDesignBag", &DesignBagManager::Btn_OpenDesignBag);
    // The hub's button carries the shop's bag itself, over the bag drawn on it.
    auto& hubBag = ui::place(openButton, "Image_SmallDesignBag", ui::kCenter, 0, -3, 110, 128);
    auto& hubView = hubBag.add<ShowDesignBag>();
    bag::layers(hubBag, hubView.image_SmallBagBody, hubView.image_SmallBagPattern,
                hubView.image_SmallBagHandle);

    auto& panel = hub::modal(canvas, "Panel_DesignBag", layers::kShopPanels);
    m.panel_DesignBag = &panel;
    auto [cardPtr, title, close] = hub::largeCard(panel);
    auto& card = *cardPtr;
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    m.textTitle = title;
    title->text().wrap = false;  // one line on the ribbon: the longer titles shrink instead
    ui::bindPress(*close, m, "Btn_CloseDesignBag", &DesignBagManager::Btn_CloseDesignBag);

    auto& large = ui::place(card, "Image_DesignBag", ui::kTop, 0, kBagTop, kBagWidth, kBagHeight);
    bag::layers(large, m.image_BagBody, m.image_BagPattern, m.image_BagHandle);
    m.textBagName = &bag::nameOnPlate(large);
    m.textDefaultName = &bag::nameOnPlate(large, "Text_BagNameDefault");

    // The shop's name: typed in the field, kept by the save button beside it.
    auto& row = ui::image(card, "NameRow", "UI/Frame_Row", ui::kTop, -70, kNameRowTop, 780, 140);
    // The row's picture has a slot at its left end, which holds a pencil; the text starts
    // after it.
    ui::label(row, "Icon", "✎", 56, kInk, ui::kCenter, -306, 0, 90, 90);
    auto& field = ui::label(row, "InputField_ShopName", "", 52, kInk, ui::kCenter, 60, 0, 600, 100);
    field.text().align = engine::Align::Left;
    field.text().wrap = false;
    auto& input = field.textInput();
    input.characterLimit = kShopNameLimit;
    m.textInputName = &field;
    auto& save =
        ui::image(card, "Btn_SaveName", "UI/Btn_Save", ui::kTop, 400, kNameRowTop, 140, 140);
    ui::bindPress(save, m, "Btn_SaveName", &DesignBagManager::Btn_SaveName);
    hub::caption(save, 1107, 170);

    // Every part of the table, in its order, in a list that scrolls.
    constexpr float rowWidth =
        static_cast<float>(kColumns) * kCell + kSpacing * static_cast<float>(kColumns - 1);
    auto& grid =
        ui::scrollList(card, "List", "Items", ui::kTop, 0, kListTop, kListWidth, kListHeight);
    grid.grid() = {
        kColumns, {kCell, kCell}, {kSpacing, kSpacing}, {(kListWidth - rowWidth) / 2, kSpacing}};
    int cells = cellCount();
    for (int i = 0; i < cells; ++i) {
        auto& frame = ui::image(grid, "Cell" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0,
                                0, kCell, kCell);
        auto& button =
            ui::image(frame, "Item" + std::to_string(i), "", ui::kCenter, 0, 0, 140, 140);
        button.sprite().preserveAspect = true;
        ui::bindPress(button, m, "Btn_ChangeImage", &DesignBagManager::Btn_ChangeImage);
        m.btnList_Item.push_back(&button);
    }
}

}  // namespace bellacove::game
