/*
 * Builds the rewarded ad's offer and the objects that serve it. The AdsManager found under the
 * managers already holds the hub's offer button; this code binds that button, builds the panel
 * with its close and confirm buttons, and hands the manager the texts it fills in. It then creates
 * the ad manager with its black cover, and the banner's manager.
 */
#include "game/Scenes/Main/AdsPanel.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/AdmobManager.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/Banner_AdsManager.h"
#include "game/Scripts/Global/SystemLabel.h"

namespace bellacove::game {

using hub::kInk;

void buildAdsPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    // The AdsManager and its btn_OpenAds must both be in place before this runs, since they are
    // dereferenced straight away.
    auto& ads = *managers.find("AdsManager")->get<AdsManager>();
    auto& offer = *ads.btn_OpenAds;
    ui::bindPress(offer, ads, "Btn_OpenAds", &AdsManager::Btn_OpenAds);

    auto& panel = hub::modal(canvas, "Panel_Ads", layers::kShopPanels);
    ads.panelAds = &panel;
    auto& card = ui::image(panel, "Card", "UI/Panel_Small", ui::kCenter, 0, 0, 860, 1000);
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    ui::bindPress(close, ads, "Btn_CloseAds", &AdsManager::Btn_CloseAds);
    // The card's ribbon says what the offer is; the button what it costs: one short ad.
    auto& title = ui::label(card, "Text_Title", "", 48, kInk, ui::kTop, 0, 90, 600, 80);
    title.text().bold = true;
    title.text().wrap = false;
    title.add<SystemLabel>().id = 1114;
    ui::image(card, "Icon", "UI/Btn_Ads", ui::kTop, 0, 250, 170, 170);
    // This text, the guest count and the ads count start empty and are kept as pointers on the
    // manager; the title and the confirm button's word get a SystemLabel id instead.
    ads.textDescription =
        &ui::label(card, "Text_Description", "", 46, kInk, ui::kTop, 0, 440, 740, 170);
    auto& guests = ui::image(card, "Guests", "UI/Frame_Row", ui::kTop, 0, 610, 600, 130);
    // In the 600 wide row the icon spans -272 to -192 from the centre and the count's box -90 to
    // 210, so they stay apart.
    ui::image(guests, "Icon", "UI/Icon_Guest", ui::kCenter, -232, 0, 80, 80);
    ads.textGuestCount =
        &ui::label(guests, "Text_GuestCount", "", 56, kInk, ui::kCenter, 60, 0, 300, 100);
    ads.textGuestCount->text().bold = true;
    ads.textAdsCount = &ui::label(card, "Text_AdsCount", "", 42, kInk, ui::kTop, 0, 745, 740, 70);
    auto& confirm =
        ui::image(card, "Btn_Confirm", "UI/UI_Confirm_Active", ui::kBottom, 0, -105, 440, 130);
    ui::bindPress(confirm, ads, "Btn_Confirm", &AdsManager::Btn_Confirm);
    auto& watch = ui::label(confirm, "Text_Confirm", "", 48, engine::Color::white(), ui::kCenter, 0,
                            0, 400, 100);
    watch.text().bold = true;
    watch.text().outline = hub::kGreenRim;
    watch.add<SystemLabel>().id = 1115;

    // Created here once for the run; the copies a later hub builds remove themselves.
    auto& admobObject = canvas.child("AdmobManager");
    // One step above the interior layer, so the cover inside this object is not hidden behind that
    // panel.
    admobObject.setDrawingOrder(layers::kInterior + 1);
    auto& admob = admobObject.add<AdmobManager>();
    auto& black = ui::fill(admobObject, "PanelBlack");
    // The cover takes the presses itself, so they do not reach the hub beneath it.
    black.receivesPointer = true;
    black.sprite().path = "UI/Panel_Dim";
    black.sprite().tint = {0, 0, 0, 1};
    admob.panelBlack = &black;
    managers.child("Banner_AdsManager").add<Banner_AdsManager>();
}

}  // namespace bellacove::game
