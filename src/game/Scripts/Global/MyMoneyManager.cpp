#include "game/Scripts/Global/MyMoneyManager.h"

#include <cmath>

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
    for (auto* e : effects)
        if (e) e->setActive(false);
    for (auto* e : effects)
        if (e) e->setActive(true);
}

void MyMoneyManager::AddMoney(const std::string& moneyType, int addMoney) {
    int old = saved::myMoney(moneyType).get();
    int now = old + addMoney;
    saved::myMoney(moneyType).set(now);
    saved::shopMoney(moneyType).set(saved::shopMoney(moneyType).get() + addMoney);
    if (moneyType == "Coin") {
        replay(effect_Coin);
        startSequence(Count(static_cast<float>(now), static_cast<float>(old), textMyCoin));
    } else if (moneyType == "Cash") {
        replay(effect_Cash);
        startSequence(Count(static_cast<float>(now), static_cast<float>(old), textMyCash));
    }
}

void MyMoneyManager::LoseMoney(const std::string& moneyType, int loseMoney) {
    saved::myMoney(moneyType).set(saved::myMoney(moneyType).get() - loseMoney);
    ShowMyMoney();
}

engine::Sequence MyMoneyManager::Count(float target, float current, engine::Element* textMoney) {
    const float step = target - current;
    while (current < target) {
        current += step * static_cast<float>(host().frameDuration());
        writeAmount(textMoney, static_cast<long long>(std::trunc(current)));
        co_await engine::nextFrame();
    }
    current = target;
    writeAmount(textMoney, static_cast<long long>(std::trunc(target)));
}

void MyMoneyManager::UI_SortUp() {
    element().setDrawingOrder(kOrderRaised);
}

void MyMoneyManager::UI_SortDown() {
    element().setDrawingOrder(kOrderNormal);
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
