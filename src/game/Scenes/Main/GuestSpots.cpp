#include "game/Scenes/Main/GuestSpots.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SystemLabel.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Play/ShowGuest.h"

namespace bellacove::game {
namespace {

// A guest at her spot: the spot is the point between her soles (the character art's soles
// lie 6.5 per cent above its bottom edge), so every guest stands on the floor with her
// shadow under her feet.
constexpr float kFigureH = 2.4f;
constexpr float kFigureW = kFigureH * 0.6f;  ///< the art's 600 x 1000 canvas
constexpr float kSoles = 0.065f;

// The floor is seen from above at a slant: the spots' plan is drawn 0.85 as deep as it is
// wide, and a guest nearer the front is drawn larger (the back row at about full size, 7.5
// per cent more for each world unit nearer), so the four rows read as depth and neighbouring
// spots never stack one guest on another.
constexpr float kFloorSlant = 0.85f;
constexpr float kSizeAtFloorLine = 1.08f;
constexpr float kDepthGrowth = 0.075f;

// Spot y of each figure in the plan (GuestManager's spots), to size and stack them: spots
// nearer the bottom of the floor stand nearer the camera. Figures at the same z draw and take
// presses in tree order, so the tree holds them from the back row forward.
constexpr float kSpotY[GuestManager::kSpotCount] = {-0.5f,  1.2f,  -3.59f, 1.2f,
                                                    -3.59f, -0.5f, -2.0f,  -3.59f};

struct GuestLayer {
    std::string image;
    int rank;
};

// Every image any guest of any shop wears, stacked like the player's character. The guest
// table names each part by its column; the dress table, where it lists the image, knows
// better (a "top" may be a dress).
std::vector<GuestLayer> guestLayers() {
    static const std::pair<const char*, const char*> kColumns[] = {
        {"hair_Back", "Hair_Back"},  {"body", "Body"},         {"shoes", "D_Shoes"},
        {"bottom", "D_Bottom"},      {"top", "D_Top"},         {"face_Cheek", "Face_Cheek"},
        {"face_Lips", "Face_Lips"},  {"face_Eye", "Face_Eye"}, {"face_Eyebrow", "Face_Eyebrow"},
        {"hair_Front", "Hair_Front"}};
    std::vector<GuestLayer> layers;
    try {
        std::map<std::string, std::string> categories;
        for (const DressRow& row : Catalogue::dress()) categories[*row.image] = *row.category;
        for (const GuestDressRow& row : Catalogue::guestDress())
            for (auto [column, category] : kColumns) {
                const std::string& image = **row.layer(column);
                if (std::any_of(layers.begin(), layers.end(),
                                [&](const GuestLayer& l) { return l.image == image; }))
                    continue;
                auto known = categories.find(image);
                layers.push_back(
                    {image, layerRank(known != categories.end() ? known->second : category)});
            }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const GuestLayer& a, const GuestLayer& b) { return a.rank < b.rank; });
    return layers;
}

engine::Element& figure(engine::Element& guests, int spot, const std::vector<GuestLayer>& layers,
                        ShowGuest*& component) {
    auto& e = guests.child("Guest" + std::to_string(spot));
    e.sized(kFigureW, kFigureH);
    e.transform().pivot = {0.5f, kSoles};
    float size = kSizeAtFloorLine - kDepthGrowth * kFloorSlant * kSpotY[spot];
    e.transform().scale = {size, size / kFloorSlant};
    e.receivesPointer = true;
    auto& show = e.add<ShowGuest>();
    ui::bindPress(e, show, "Btn_ShowPlayInfo", &ShowGuest::Btn_ShowPlayInfo);
    e.button().pressedTint = {0.92f, 0.92f, 0.92f, 1};

    auto& shadow = e.child("Shadow");
    shadow.at(0, 0.02f).sized(kFigureW * 0.75f, 0.28f);
    shadow.sprite().path = "UI/Image_Shadow";

    // The idle motion moves the whole body, the shadow stays on the floor.
    auto& body = e.child("Figure");
    body.at(0, kFigureH * (0.5f - kSoles)).sized(kFigureW, kFigureH);
    body.animation() = {engine::Tween::Bob, false, 0, 2.4f, 0.03f};
    show.ani_GuestIdle = &body;
    for (const auto& layer : layers) {
        auto& l = body.child(layer.image);
        l.sized(kFigureW, kFigureH);
        l.sprite().path = layerSprite(layer.image);
        l.sprite().preserveAspect = true;
        l.setActive(false);
        show.imageList_Dress.push_back(&l);
    }
    // Her wish to be styled, beside the top of her head and low enough to keep clear of the
    // shelves over the back row: tap her to see it.
    auto& cue = body.child("Cue");
    cue.at(0.42f, kFigureH / 2 - 0.3f).sized(0.5f, 0.54f);
    cue.sprite().path = "UI/Guest_Cue";
    cue.animation() = {engine::Tween::Pulse, true, 0.13f * static_cast<float>(spot), 1.3f, 1.4f};
    component = &show;
    return e;
}

}  // namespace

void buildGuestSpots(engine::Scene& scene, engine::Element& managers) {
    auto& guestManager = managers.child("GuestManager").add<GuestManager>();
    auto layers = guestLayers();

    auto& guests = scene.world().child("Guests");
    guests.transform().scale = {1, kFloorSlant};
    std::vector<int> backToFront(GuestManager::kSpotCount);
    std::iota(backToFront.begin(), backToFront.end(), 0);
    std::stable_sort(backToFront.begin(), backToFront.end(),
                     [](int a, int b) { return kSpotY[a] > kSpotY[b]; });
    guestManager.guestList.assign(GuestManager::kSpotCount, nullptr);
    for (int spot : backToFront) {
        ShowGuest* show = nullptr;
        guestManager.guestList[static_cast<size_t>(spot)] = &figure(guests, spot, layers, show);
    }

    auto& canvas = scene.canvas();
    // The countdown to the next guests, under the wallet and left of the player's card: a
    // clock and what it counts to.
    auto& timer =
        ui::image(canvas, "GuestTimer", "UI/Panel_Small", ui::kTopRight, -285, 215, 260, 96);
    timer.setDrawingOrder(layers::kHud);
    ui::image(timer, "Icon_Clock", "UI/Icon_Clock", ui::kCenter, -88, 0, 60, 60);
    auto& text =
        ui::label(timer, "Text_Timer", "", 52, ui::rgb(0x5D3A4A), ui::kCenter, 35, 0, 170, 80);
    text.text().bold = true;
    guestManager.textTimer = &text;
    // Its word runs a little wider than the box, towards the gauge and clear of the card.
    auto& caption = ui::label(timer, "Text_Caption", "", 32, engine::Color::white(), ui::kBottom,
                              -20, 26, 300, 54);
    caption.text().bold = true;
    caption.text().outline = ui::rgb(0x5D3A4A);
    caption.add<SystemLabel>().id = 710;

    // The offer to call a whole wave through an ad, shown while nobody waits under the
    // player's card, right of the wall shelves.
    auto& ads = managers.child("AdsManager").add<AdsManager>();
    auto& offer = ui::image(canvas, "Btn_OpenAds", "UI/Btn_Ads", ui::kTopRight, -78, 413, 120, 120);
    offer.setDrawingOrder(layers::kHud);
    offer.animation() = {engine::Tween::Pulse, true, 0, 1.2f, 1};
    offer.setActive(false);
    ads.btn_OpenAds = &offer;
}

}  // namespace bellacove::game
