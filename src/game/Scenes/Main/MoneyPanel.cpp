/*
 * Builds the coin and cash pills from one shared helper, which writes each pill's label and
 * sparkles straight into fields of the MyMoneyManager on the same panel.
 */
#include "game/Scenes/Main/MoneyPanel.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Global/MyMoneyManager.h"

namespace bellacove::game {
namespace {

// One counter: a rounded pill, the currency's icon, the amount and a few sparkles that pop
// when money comes in.
engine::Element& counter(engine::Element& panel, const char* name, const char* icon, float x,
                         std::vector<engine::Element*>& effects, engine::Element*& text) {
    auto& pill = ui::image(panel, name, "UI/Panel_Money", ui::kCenter, x, 0, 420, 110);
    ui::image(pill, "Icon", icon, ui::kCenter, -170, 0, 110, 110);
    auto& amount = ui::label(pill, "Text", "0", 60, ui::rgb(0x5D3A4A), ui::kCenter, 30, 0, 300, 90);
    amount.text().bold = true;
    amount.text().align = engine::Align::Right;
    // Fills the caller's own pointer, since the parameter is a reference to it.
    text = &amount;
    for (int i = 0; i < 3; ++i) {
        // Sparkles start over the icon and zigzag right: x is -170, -110, -50 and y is -40, -20,
        // -40.
        auto& sparkle = ui::image(pill, "Effect" + std::to_string(i), "UI/Image_Effect_Small",
                                  ui::kCenter, -170.f + 60.f * static_cast<float>(i),
                                  -40.f + 20.f * static_cast<float>(i % 2), 70, 70);
        sparkle.animation() = {engine::Tween::Pop, true, 0.1f * static_cast<float>(i), 0.8f, 1};
        // Appends without clearing, so each call adds three to the list it is given.
        effects.push_back(&sparkle);
    }
    return pill;
}

}  // namespace

engine::Element& buildMoneyPanel(engine::Element& canvas) {
    auto& panel = ui::place(canvas, "MoneyPanel", ui::kTop, 0, 95, 1040, 130);
    auto& money = panel.add<MyMoneyManager>();
    // At 420 wide, the pills span -470 to -50 and 50 to 470, inside the panel's 1040.
    counter(panel, "Coin", "UI/Icon_Coin", -260, money.effect_Coin, money.textMyCoin);
    counter(panel, "Cash", "UI/Icon_Cash", 260, money.effect_Cash, money.textMyCash);
    return panel;
}

}  // namespace bellacove::game
