#include "game/Scenes/Main/AdsPanel.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/AdmobManager.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/Banner_AdsManager.h"

namespace bellacove::game {

using hub::kInk;

void buildAdsPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& ads = *managers.find("AdsManager")->get<AdsManager>();
    auto& offer = *ads.btn_OpenAds;
    ui::bindPress(offer, ads, "Btn_OpenAds", &AdsManager::Btn_OpenAds);

    auto& panel = hub::modal(canvas, "Panel_Ads", layers::kShopPanels);
    ads.panelAds = &panel;
    auto& card = ui::image(panel, "Card", "UI/Panel_Small", ui::kCenter, 0, 0, 860, 1000);
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    ui::bindPress(close, ads, "Btn_CloseAds", &AdsManager::Btn_CloseAds);
    ui::image(card, "Icon", "UI/Btn_Ads", ui::kTop, 0, 190, 200, 200);
    ads.textDescription =
        &ui::label(card, "Text_Description", "", 46, kInk, ui::kTop, 0, 420, 740, 200);
    auto& guests = ui::image(card, "Guests", "UI/Frame_Row", ui::kTop, 0, 600, 600, 130);
    ui::image(guests, "Icon", "UI/Image_Hand", ui::kCenter, -232, 0, 80, 80);
    ads.textGuestCount =
        &ui::label(guests, "Text_GuestCount", "", 56, kInk, ui::kCenter, 60, 0, 300, 100);
    ads.textGuestCount->text().bold = true;
    ads.textAdsCount = &ui::label(card, "Text_AdsCount", "", 42, kInk, ui::kTop, 0, 740, 740, 80);
    auto& confirm =
        ui::image(card, "Btn_Confirm", "UI/UI_Confirm_Active", ui::kBottom, 0, -110, 440, 130);
    ui::bindPress(confirm, ads, "Btn_Confirm", &AdsManager::Btn_Confirm);
    ui::image(confirm, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);

    // Created here once for the run; the copies a later hub builds remove themselves.
    auto& admobObject = canvas.child("AdmobManager");
    admobObject.setDrawingOrder(layers::kInterior + 1);
    auto& admob = admobObject.add<AdmobManager>();
    auto& black = ui::fill(admobObject, "PanelBlack");
    black.receivesPointer = true;
    black.sprite().path = "UI/Panel_Dim";
    black.sprite().tint = {0, 0, 0, 1};
    admob.panelBlack = &black;
    managers.child("Banner_AdsManager").add<Banner_AdsManager>();
}

}  // namespace bellacove::game
