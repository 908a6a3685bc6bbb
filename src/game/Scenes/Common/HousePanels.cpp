/*
 * Builds the ad card, the consent form and the banner strip once, hidden, and gives the services
 * callbacks that show them. Opening the card or the form resets its state, fills in its texts and
 * stores the service's callback; the press that ends it hides the element and passes the result to
 * that callback. A stored callback therefore marks a card or form that still awaits its answer.
 * The banner has no answer to give: while it shows, it keeps fitting itself and the host's bottom
 * inset to the screen.
 */
#include "game/Scenes/Common/HousePanels.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game {
namespace {

// Over everything a scene draws, its loading cover included: the services' views are the
// libraries' own, laid over the game.
constexpr int kBannerOrder = 300;
// The card covers the banner, and the consent form below covers both.
constexpr int kCardOrder = 310;
// Tied to the button positions: the lowest button is centred 970 below the top and is 130 high, so
// it ends at 1035 and leaves a margin of 135.
constexpr float kFormHeight = 1170;
constexpr int kFormOrder = 320;

const engine::Color kInk = ui::rgb(0x553342);  // 4.5:1 or more on the pink ribbons

// The service's own texts in the game's language, English when a language lacks one.
std::string houseText(const std::string& name) {
    // The language is the last part of the key, so "consent.title" is looked up as
    // "consent.title.En" for En. An empty result counts as a missing translation.
    std::string text = config(name + "." + saved::language.get());
    return text.empty() ? config(name + ".En") : text;
}

// The label starts empty and is registered in form.texts under its key, which is how
// ConsentForm::open finds and fills it. `y` is the button's centre, measured from the parent's
// top.
engine::Element& textButton(ConsentForm& form, engine::Element& parent, const char* name,
                            const char* sprite, float y, const char* key) {
    auto& b = ui::image(parent, name, sprite, ui::kTop, 0, y, 640, 130);
    // White reads on the green pill; on the light grey ones (choices, not disabled) ink does.
    bool green = std::string_view(sprite) == "UI/UI_Confirm_Active";
    auto& t = ui::label(b, "Text", "", 44, green ? engine::Color::white() : kInk, ui::kCenter, 0, 0,
                        590, 100);
    t.text().bold = true;
    if (green) t.text().outline = kInk;
    form.texts.emplace_back(&t, key);
    return b;
}

}  // namespace

HouseAdCard::HouseAdCard() {
    expose("textCountdown", textCountdown);
    expose("textSlogan", textSlogan);
    expose("btnClose", btnClose);
}

// `closed` must be callable: an empty one would show a card that neither counts down nor closes.
void HouseAdCard::open(std::function<void(bool earned)> closed) {
    closed_ = std::move(closed);
    remaining_ = kSeconds;
    if (textSlogan) textSlogan->text().text = houseText("housead.slogan");
    element().setActive(true);
    // A step of zero draws the first count and the close picture at once, so nothing from the
    // previous ad stays visible until the next frame.
    onUpdate(0);
}

void HouseAdCard::onUpdate(float dt) {
    if (!closed_) return;
    remaining_ -= dt;
    // Rounded up, so the count starts at 5, shows 1 for the whole last second (0.3 left gives 1)
    // and never shows 0: at zero the tick takes over.
    if (textCountdown)
        textCountdown->text().text =
            earned() ? "✓" : std::to_string(static_cast<int>(std::ceil(remaining_)));
    if (btnClose) btnClose->sprite().path = earned() ? "UI/Btn_Ok" : "UI/Btn_Close";
}

// Closing early is allowed and reports false; once the countdown has run out the same press
// reports true.
void HouseAdCard::Btn_Close() {
    if (!closed_) return;
    // The callback is taken out and the card hidden before the call. A second press then finds
    // nothing to report, and a callback that opens the card again does not have its new state
    // cleared or hidden afterwards.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    element().setActive(false);
    closed(earned());
}

ConsentForm::ConsentForm() {
    expose("panelOptions", panelOptions);
    expose("btnPersonalised", btnPersonalised);
    expose("btnMeasurement", btnMeasurement);
}

// Works on a copy of the current choice: the switches change choice_ alone, and the service hears
// of it through Btn_Save. The options start hidden, so the form opens on its question even if it
// was last closed from the switches.
void ConsentForm::open(platform::HouseConsent::Choice current,
                       std::function<void(platform::HouseConsent::Choice)> chosen) {
    choice_ = current;
    chosen_ = std::move(chosen);
    for (auto& [label, key] : texts) label->text().text = houseText(key);
    if (panelOptions) panelOptions->setActive(false);
    refreshSwitches();
    element().setActive(true);
}

void ConsentForm::refreshSwitches() {
    if (btnPersonalised)
        btnPersonalised->sprite().path =
            choice_.personalisedAds ? "UI/UI_Button_On" : "UI/UI_Button_Off";
    if (btnMeasurement)
        btnMeasurement->sprite().path =
            choice_.measurement ? "UI/UI_Button_On" : "UI/UI_Button_Off";
}

// Accept, decline and save all end here, and one opening gives one answer. As with the ad card,
// the stored callback is cleared and the form hidden before the call, so the callback may open the
// form again.
void ConsentForm::finish(platform::HouseConsent::Choice choice) {
    if (!chosen_) return;
    auto chosen = std::move(chosen_);
    chosen_ = nullptr;
    element().setActive(false);
    chosen(choice);
}

void ConsentForm::Btn_Accept() {
    finish({true, true});
}
void ConsentForm::Btn_Decline() {
    finish({false, false});
}
void ConsentForm::Btn_Manage() {
    if (panelOptions) panelOptions->setActive(true);
}
void ConsentForm::Btn_Personalised() {
    choice_.personalisedAds = !choice_.personalisedAds;
    refreshSwitches();
}
void ConsentForm::Btn_Measurement() {
    choice_.measurement = !choice_.measurement;
    refreshSwitches();
}
void ConsentForm::Btn_Save() {
    finish(choice_);
}

// The strip is switched before fit(), which does nothing on a hidden strip. Hiding must reset the
// inset here, or the scene would keep an empty band at the bottom.
void BannerStrip::show(bool shown) {
    element().setActive(shown);
    if (!shown) host().setBottomInset(0);
    fit();
}

void BannerStrip::onUpdate(float /*dt*/) {
    fit();  // the window may have changed its size
}

void BannerStrip::fit() {
    // A hidden strip must not claim the inset again after show(false) has given it back.
    if (!element().activeSelf()) return;
    engine::Vec2 screen = host().screenSize();
    float height = static_cast<float>(ads_.bannerHeight(static_cast<int>(screen.x)));
    host().setBottomInset(height);
    // Screen size and banner height are in screen units, the strip's size in canvas units. At a
    // scale of 0.5, a screen 540 wide with a banner 85 high gives a strip of 1080 x 170.
    float scale = host().canvasScale();
    auto& t = element().transform();
    t.size = {screen.x / scale, height / scale};
}

void buildHousePanels(engine::Host& host, platform::HouseAds& ads, platform::HouseConsent& consent,
                      platform::MainThreadDispatcher& dispatcher) {
    auto& canvas = host.persistent().canvas();

    auto& strip = ui::place(canvas, "HouseBanner", ui::kBottom, 0, 0, 1080, 170);
    // Hangs the strip by its bottom edge, so it stays on the screen's bottom and grows upwards
    // when fit() changes its height. The size given above lasts until the first fit.
    strip.transform().pivot = {0.5f, 1};
    strip.setDrawingOrder(kBannerOrder);
    strip.receivesPointer = true;
    strip.sprite().path = "UI/Banner_House";
    strip.setActive(false);
    auto& banner = strip.add<BannerStrip>(ads);

    auto& card = ui::fill(canvas, "HouseAd");
    card.setDrawingOrder(kCardOrder);
    card.receivesPointer = true;
    card.sprite().path = "UI/Loading_Background";
    auto& ad = card.add<HouseAdCard>();
    auto& art = ui::image(card, "Art", "UI/Title_Bag", ui::kCenter, 0, -180, 520, 520);
    art.animation() = {engine::Tween::Bob, true, 0, 1.2f, 14};
    ad.textSlogan = &ui::label(card, "Text_Slogan", "", 64, kInk, ui::kCenter, 0, 230, 900, 260);
    ad.textSlogan->text().bold = true;
    auto& badge = ui::image(card, "Countdown", "UI/Swatch", ui::kTopLeft, 110, 110, 120, 120);
    badge.sprite().tint = ui::rgb(0xD45F84);  // deep enough for its white count
    ad.textCountdown = &ui::label(badge, "Text_Countdown", "", 60, engine::Color::white(),
                                  ui::kCenter, 0, 0, 110, 100);
    ad.textCountdown->text().bold = true;
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -110, 110, 120, 120);
    ui::bindPress(close, ad, "Btn_Close", &HouseAdCard::Btn_Close);
    ad.btnClose = &close;
    card.setActive(false);

    auto& form = ui::fill(canvas, "ConsentForm");
    form.setDrawingOrder(kFormOrder);
    form.receivesPointer = true;
    form.sprite().path = "UI/Panel_Dim";
    auto& f = form.add<ConsentForm>();
    // As tall as the question and its three answers need, with no empty band under them.
    auto& sheet = ui::image(form, "Card", "UI/Panel_Medium", ui::kCenter, 0, 0, 960, kFormHeight);
    auto& title = ui::label(sheet, "Text_Title", "", 56, kInk, ui::kTop, 0, 80, 800, 90);
    title.text().bold = true;
    f.texts.emplace_back(&title, "consent.title");
    f.texts.emplace_back(&ui::label(sheet, "Text_Body", "", 40, kInk, ui::kTop, 0, 360, 820, 400),
                         "consent.body");
    auto& accept =
        textButton(f, sheet, "Btn_Accept", "UI/UI_Confirm_Active", 650, "consent.accept");
    ui::bindPress(accept, f, "Btn_Accept", &ConsentForm::Btn_Accept);
    auto& decline =
        textButton(f, sheet, "Btn_Decline", "UI/UI_Confirm_Inactive", 810, "consent.decline");
    ui::bindPress(decline, f, "Btn_Decline", &ConsentForm::Btn_Decline);
    auto& manage =
        textButton(f, sheet, "Btn_Manage", "UI/UI_Confirm_Inactive", 970, "consent.manage");
    ui::bindPress(manage, f, "Btn_Manage", &ConsentForm::Btn_Manage);

    auto& options =
        ui::image(form, "Panel_Options", "UI/Panel_Medium", ui::kCenter, 0, 0, 960, kFormHeight);
    // Keeps presses beside the switches from reaching the answer buttons underneath.
    options.receivesPointer = true;
    f.panelOptions = &options;
    // The options cover the form, so one card and one title show, the save button where the
    // button that opened them was.
    auto& manageTitle = ui::label(options, "Text_Title", "", 56, kInk, ui::kTop, 0, 80, 800, 90);
    manageTitle.text().bold = true;
    f.texts.emplace_back(&manageTitle, "consent.manage");
    // Adds one purpose row. `name` serves both as the row's element name and as the handler name,
    // but the press is bound to the switch, not to the whole row. `field` receives the switch so
    // that refreshSwitches can change its picture; the Off picture set here is replaced when the
    // form opens.
    auto purpose = [&](const char* name, const char* key, float y, void (ConsentForm::*h)(),
                       engine::Element*& field) {
        auto& row = ui::image(options, name, "UI/Frame_RowPlain", ui::kTop, 0, y, 860, 170);
        auto& t = ui::label(row, "Text", "", 42, kInk, ui::kCenter, -80, 0, 520, 140);
        t.text().align = engine::Align::Left;
        f.texts.emplace_back(&t, key);
        auto& sw = ui::image(row, "Switch", "UI/UI_Button_Off", ui::kCenter, 300, 0, 200, 100);
        ui::bindPress(sw, f, name, h);
        field = &sw;
    };
    purpose("Btn_Personalised", "consent.personalised", 300, &ConsentForm::Btn_Personalised,
            f.btnPersonalised);
    purpose("Btn_Measurement", "consent.measurement", 500, &ConsentForm::Btn_Measurement,
            f.btnMeasurement);
    auto& save = textButton(f, options, "Btn_Save", "UI/UI_Confirm_Active", 970, "consent.save");
    ui::bindPress(save, f, "Btn_Save", &ConsentForm::Btn_Save);
    form.setActive(false);

    // Installed last, when the elements the callbacks use are in place. The callbacks hold
    // references to the card, the strip, the form and the dispatcher, so these must live as long
    // as the services may call them.
    ads.setPresenter({
        [&ad](std::function<void(bool)> closed) { ad.open(std::move(closed)); },
        [&banner](bool shown) { banner.show(shown); },
        [&dispatcher](std::function<void()> task) { dispatcher.post(std::move(task)); },
    });
    consent.setPresenter({[&f](platform::HouseConsent::Choice current,
                               std::function<void(platform::HouseConsent::Choice)> chosen) {
        f.open(current, std::move(chosen));
    }});
}

}  // namespace bellacove::game
