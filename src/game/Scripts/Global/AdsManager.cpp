/*
 * Offers the ad to the player and hands a confirmed offer to AdmobManager. SetAdsBtn shows the
 * button while the day's count is below the limit, Btn_OpenAds fills and opens the panel, and
 * Btn_Confirm closes it before the ad is asked for. The count lives in the saved keys:
 * AdmobManager raises it after a reward, and this class erases it when the day changes.
 */
#include "game/Scripts/Global/AdsManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/WallClock.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AdmobManager.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "platform/Culture.h"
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
    if (textDescription) textDescription->text().text = "☆ " + SystemTextManager::Text(312);
    // Both texts are fetched once here; Btn_OpenAds puts strLeftTimes before the number, so it
    // relies on this having run.
    strLeftTimes = SystemTextManager::Text(320);
}

void AdsManager::SetAdsBtn() {
    int day = culture().dayOfMonth(wallClock().nowMillis());
    // This must come before the limit check, or a count of 10 left from the previous day would
    // keep the button hidden.
    if (saved::yesterday.get() != day) {
        saved::todayAdsCount.erase();
        saved::yesterday.set(day);
    }
    if (saved::todayAdsCount.get() < AdmobManager::adMaxCount && btn_OpenAds)
        btn_OpenAds->setActive(true);
}

void AdsManager::Btn_OpenAds() {
    if (textGuestCount) textGuestCount->text().text = "x 8";
    if (textAdsCount)
        textAdsCount->text().text =
            strLeftTimes + " " +
            std::to_string(AdmobManager::adMaxCount - saved::todayAdsCount.get());
    if (panelAds) panelAds->setActive(true);
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void AdsManager::Btn_CloseAds() {
    if (panelAds) panelAds->setActive(false);
}

void AdsManager::Btn_Confirm() {
    Btn_CloseAds();
    if (AdmobManager::instance) AdmobManager::instance->ShowRewardedAd();
}

void AdsManager::HideAdsBtn() {
    if (btn_OpenAds) btn_OpenAds->setActive(false);
}

}  // namespace bellacove::game
