#include "game/Scenes/Main/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/DataError.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/DataTable.h"
#include "game/Scripts/Global/LanguageList.h"
#include "game/Scripts/Global/SettingsManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;

constexpr float kCellWidth = 380;
constexpr float kCellHeight = 130;
// The language picker's list: from under the ribbon, at most this tall, with room under it.
constexpr float kPickerListTop = 190;
constexpr float kPickerListMost = 840;
constexpr float kPickerFoot = 70;
constexpr float kGap = 24;

// One row of the settings card: its label on the left and its control on the right.
engine::Element& settingRow(engine::Element& card, const char* name, float y,
                            engine::Element*& label, float height = 170) {
    auto& row = ui::image(card, name, "UI/Frame_RowPlain", ui::kTop, 0, y, 880, height);
    label = &ui::label(row, "Text", "", 48, kInk, ui::kCenter, -190, 0, 420, 120);
    label->text().bold = true;
    label->text().align = engine::Align::Left;
    return row;
}

}  // namespace

void buildSettingsPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("SettingsManager").add<SettingsManager>();

    // The gear under the wallet, left of the gauge.
    auto& open = *canvas.find("Btn_Settings");
    open.setActive(true);
    ui::bindPress(open, m, "Btn_OpenSettings", &SettingsManager::Btn_OpenSettings);

    auto& panel = hub::modal(canvas, "Panel_Settings", layers::kShopPanels);
    m.panel_Settings = &panel;
    // As tall as its three rows and the social button under them.
    auto& card = ui::image(panel, "Card", "UI/Panel_Medium", ui::kCenter, 0, 0, 980, 1140);
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    ui::image(card, "Header", "UI/Panel_Header", ui::kTop, 0, 80, 700, 120);
    m.text_Title = &ui::label(card, "Text_Title", "", 58, kInk, ui::kTop, 0, 80,
                              layers::kHeaderTitleWidth, 90);
    m.text_Title->text().bold = true;
    m.text_Title->text().wrap = false;
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    ui::bindPress(close, m, "Btn_CloseSettings", &SettingsManager::Btn_CloseSettings);
    m.text_Description =
        &ui::label(card, "Text_Description", "", 40, kInk, ui::kTop, 0, 200, 860, 80);

    auto& sound = settingRow(card, "Row_Sound", 340, m.text_Sound);
    m.btn_Sound = &ui::image(sound, "Btn_Sound", "UI/UI_Button_On", ui::kCenter, 280, 0, 220, 110);
    ui::bindPress(*m.btn_Sound, m, "Btn_Sound", &SettingsManager::Btn_Sound);

    auto& language = settingRow(card, "Row_Language", 540, m.text_Language);
    auto& pick =
        ui::image(language, "Btn_Language", "UI/Frame_Language", ui::kCenter, 230, 0, 340, 120);
    ui::bindPress(pick, m, "Btn_OpenSelectLanguage", &SettingsManager::Btn_OpenSelectLanguage);
    ui::image(pick, "Icon", "UI/Btn_Language", ui::kCenter, -130, 0, 80, 80);
    m.text_SelectedLanguage =
        &ui::label(pick, "Text_SelectedLanguage", "", 40, kInk, ui::kCenter, 35, 0, 230, 90);
    m.text_SelectedLanguage->text().bold = true;

    // Two round buttons, each with its word under it: the policy page and the consent
    // options. The row is taller than the others so that the words stand inside it.
    auto& privacy = settingRow(card, "Row_Privacy", 770, m.text_Privacy, 230);
    auto& page =
        ui::image(privacy, "Btn_OpenPrivacy", "UI/Btn_Privacy", ui::kCenter, 125, -26, 120, 120);
    ui::bindPress(page, m, "Btn_OpenPrivacy", &SettingsManager::Btn_OpenPrivacy);
    hub::caption(page, 1111, 180).parent()->transform().position.y = 34;
    auto& options =
        ui::image(privacy, "Btn_OpenGDPR", "UI/Btn_Settings", ui::kCenter, 315, -26, 120, 120);
    ui::bindPress(options, m, "Btn_OpenGDPR", &SettingsManager::Btn_OpenGDPR);
    hub::caption(options, 1112, 180).parent()->transform().position.y = 34;
    m._privacyButton = &options;

    auto& social =
        ui::image(card, "Btn_OpenInstagram", "UI/Btn_Social", ui::kBottom, 0, -165, 150, 150);
    ui::bindPress(social, m, "Btn_OpenInstagram", &SettingsManager::Btn_OpenInstagram);
    hub::caption(social, 1113, 220);

    // The picker: one button per language of the table, in a list that scrolls when the
    // table grows past the card.
    auto& picker = hub::modal(canvas, "Panel_Language", layers::kShopConfirm);
    m.panel_Language = &picker;
    // A broken table gives no buttons: the panel's scene start meets the error again and
    // reports it.
    size_t rows = 0;
    try {
        rows = Catalogue::languages().size();
    } catch (const engine::DataError&) {
    }
    // The card is as tall as its rows of buttons need, up to the height where they scroll.
    const float lines = std::ceil(static_cast<float>(rows) / 2);
    const float listHeight = std::min(kPickerListMost, lines * (kCellHeight + kGap) + kGap);
    auto& sheet = ui::image(picker, "Card", "UI/Panel_Medium", ui::kCenter, 0, 0, 940,
                            kPickerListTop + listHeight + kPickerFoot);
    sheet.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    ui::image(sheet, "Header", "UI/Panel_Header", ui::kTop, 0, 80, 700, 120);
    auto& title = ui::label(sheet, "Text_Title", "", 58, kInk, ui::kTop, 0, 80,
                            layers::kHeaderTitleWidth, 90);
    title.text().bold = true;
    title.text().wrap = false;
    auto& back = ui::image(sheet, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    ui::bindPress(back, m, "Btn_CloseSelectLanguage", &SettingsManager::Btn_CloseSelectLanguage);
    auto& list = ui::scrollList(sheet, "List", "Buttons", ui::kTop, 0, kPickerListTop,
                                2 * kCellWidth + 3 * kGap, listHeight);
    list.grid() = {2, {kCellWidth, kCellHeight}, {kGap, kGap}, {kGap, kGap}};
    for (size_t i = 0; i < rows; ++i) {
        auto& b = ui::image(list, "Btn_Language" + std::to_string(i), "UI/UI_Confirm_Inactive",
                            ui::kCenter, 0, 0, kCellWidth, kCellHeight);
        auto& cell = b.add<LanguageList>();
        ui::bindPress(b, cell, "Btn_ChangeLanguage", &LanguageList::Btn_ChangeLanguage);
        cell.text_Description =
            &ui::label(b, "Text", "", 46, kInk, ui::kCenter, 0, 0, kCellWidth - 50, 100);
        cell.text_Description->text().bold = true;
        m.btnList_Language.push_back(&b);
    }
    m.text_PickerTitle = &title;
}

}  // namespace bellacove::game
