#include "game/Scripts/Global/AdsManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

AdsManager* AdsManager::instance = nullptr;

AdsManager::AdsManager() {
    expose("btn_OpenAds", btn_OpenAds);
    expose("panelAds", panelAds);
    expose("textDescription", textDescription);
    expose("textGuestCount", textGuestCount);
    expose("textAdsCount", textAdsCount);
}

AdsManager::~AdsManager() {
    releaseInstance(instance);
}

void AdsManager::onCreate() {
    if (!claimInstance(instance)) return;
}

void AdsManager::onStart() {
    HideAdsBtn();
    if (panelAds) panelAds->setActive(false);
}

void AdsManager::SetAdsBtn() {
    if (saved::todayAdsCount.get() < kAdMaxCount && btn_OpenAds) btn_OpenAds->setActive(true);
}

void AdsManager::HideAdsBtn() {
    if (btn_OpenAds) btn_OpenAds->setActive(false);
}

}  // namespace bellacove::game
