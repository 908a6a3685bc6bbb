/*
 * Changes the saved balances and keeps the two amount texts in step with them. The saved keys hold
 * the real amounts, and this object keeps no copy. Adding money saves first, then replays the
 * effects and runs Count; losing money saves and rewrites both texts at once.
 */
#include "game/Scripts/Global/MyMoneyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

MyMoneyManager* MyMoneyManager::instance = nullptr;

MyMoneyManager::MyMoneyManager() {
    expose("textMyCoin", textMyCoin);
    expose("textMyCash", textMyCash);
    expose("effect_Coin", effect_Coin);
    expose("effect_Cash", effect_Cash);
}

MyMoneyManager::~MyMoneyManager() {
    releaseInstance(instance);
}

void MyMoneyManager::onCreate() {
    if (!claimInstance(instance)) return;
}

void MyMoneyManager::onStart() {
    UI_SortDown();
    ShowMyMoney();
    HideEffect();
}

void MyMoneyManager::writeAmount(engine::Element* text, long long amount) {
    if (text) text->text().text = culture().formatN0(amount);
}

void MyMoneyManager::ShowMyMoney() {
    writeAmount(textMyCoin, saved::myCoin.get());
    writeAmount(textMyCash, saved::myCash.get());
}

void MyMoneyManager::replay(const std::vector<engine::Element*>& effects) {
    // All go off before any comes on, so an effect still showing from the last payment is enabled
    // afresh.
    for (auto* e : effects)
        if (e) e->setActive(false);
    for (auto* e : effects)
        if (e) e->setActive(true);
}

namespace {

/// In 64 bits, held at the largest amount the store keeps rather than wrapping past it.
int addSaturated(int balance, int amount) {
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();
    // A balance of 2,147,483,000 plus 1,000 stays at 2,147,483,647.
    return static_cast<int>(std::clamp(int64_t{balance} + amount, kLeast, kMost));
}

}  // namespace

void MyMoneyManager::AddMoney(const std::string& moneyType, int addMoney) {
    // The old balance is read before the save because the count starts from it. Both balances are
    // stored before any animation, so the count is display only.
    int old = saved::myMoney(moneyType).get();
    int now = addSaturated(old, addMoney);
    saved::myMoney(moneyType).set(now);
    saved::shopMoney(moneyType).set(addSaturated(saved::shopMoney(moneyType).get(), addMoney));
    if (moneyType == "Coin") {
        replay(effect_Coin);
        startSequence(Count(static_cast<float>(now), static_cast<float>(old), textMyCoin));
    } else if (moneyType == "Cash") {
        replay(effect_Cash);
        startSequence(Count(static_cast<float>(now), static_cast<float>(old), textMyCash));
    }
}

void MyMoneyManager::LoseMoney(const std::string& moneyType, int loseMoney) {
    // Only the wallet falls here; the shop's balance that AddMoney also raises is left alone.
    saved::myMoney(moneyType).set(saved::myMoney(moneyType).get() - loseMoney);
    ShowMyMoney();
}

engine::Sequence MyMoneyManager::Count(float target, float current, engine::Element* textMoney) {
    // The step is the whole difference per second: from 100 to 400 it is 300, so a frame of 1/60 s
    // adds 5 and the count takes about 60 frames. When the target is not above the start, the loop
    // is skipped and the final amount appears at once.
    const float step = target - current;
    while (current < target) {
        const float next = current + step * static_cast<float>(host().frameDuration());
        // Near the largest amounts a float step can be lost in rounding: stop there.
        if (!(next > current)) break;
        current = next;
        // The last step can pass the target slightly; the write after the loop corrects it a frame
        // later.
        writeAmount(textMoney, static_cast<long long>(std::trunc(current)));
        co_await engine::nextFrame();
    }
    // The count ends on the amount itself, which a float may not hold exactly.
    if (textMoney == textMyCoin) {
        // Reading the store instead of the target also takes in money added or spent while the
        // count ran.
        writeAmount(textMoney, saved::myCoin.get());
    } else if (textMoney == textMyCash) {
        writeAmount(textMoney, saved::myCash.get());
    } else {
        writeAmount(textMoney, static_cast<long long>(std::trunc(target)));
    }
}

void MyMoneyManager::UI_SortUp() {
    element().setDrawingOrder(kOrderRaised);
}

void MyMoneyManager::UI_SortDown() {
    element().setDrawingOrder(kOrderNormal);
    // Lowering the wallet also ends its effects, so none stays active at the normal order.
    HideEffect();
}

void MyMoneyManager::UI_Show() {
    element().setActive(true);
}
void MyMoneyManager::UI_Hide() {
    element().setActive(false);
}

void MyMoneyManager::HideEffect() {
    for (auto* e : effect_Coin)
        if (e) e->setActive(false);
    for (auto* e : effect_Cash)
        if (e) e->setActive(false);
}

}  // namespace bellacove::game
