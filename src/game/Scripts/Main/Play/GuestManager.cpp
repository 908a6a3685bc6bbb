#include "game/Scripts/Main/Play/GuestManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/WallClock.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"
#include "platform/Random.h"

namespace bellacove::game {

GuestManager* GuestManager::instnace = nullptr;
bool GuestManager::timerActive = true;
std::vector<std::string> GuestManager::strList_ColorPalette;
std::vector<int> GuestManager::intList_GuestId;
std::vector<std::string> GuestManager::strList_Body;
std::vector<std::string> GuestManager::strList_Face_Eye;
std::vector<std::string> GuestManager::strList_Face_Eyebrow;
std::vector<std::string> GuestManager::strList_Face_Cheek;
std::vector<std::string> GuestManager::strList_Face_Lips;
std::vector<std::string> GuestManager::strList_Hair_Front;
std::vector<std::string> GuestManager::strList_Hair_Back;
std::vector<std::string> GuestManager::strList_Top;
std::vector<std::string> GuestManager::strList_Bottom;
std::vector<std::string> GuestManager::strList_Shoes;
std::vector<int> GuestManager::intList_BodyColor;
std::vector<int> GuestManager::intList_EyeColor;
std::vector<int> GuestManager::intList_CheekColor;
std::vector<int> GuestManager::intList_HairColor;

namespace {

// Four rows across the floor's depth, in the plan (the floor's slant draws it 0.85 as deep):
// the back pair beside the counter, a pair at the floor's middle line either side of the
// rug's middle, one on the rug in front of them and three at the front with the cat. The
// six-guest wave (spots 0 to 5) takes every row but the one on the rug.
const engine::Vec3 kSpots[GuestManager::kSpotCount] = {
    {-1.35f, -0.5f, GuestManager::kSpotZ},  {2.2f, 1.2f, GuestManager::kSpotZ},
    {-2.25f, -3.59f, GuestManager::kSpotZ}, {-2.2f, 1.2f, GuestManager::kSpotZ},
    {0.95f, -3.59f, GuestManager::kSpotZ},  {1.35f, -0.5f, GuestManager::kSpotZ},
    {0, -2.0f, GuestManager::kSpotZ},       {2.25f, -3.59f, GuestManager::kSpotZ}};

}  // namespace

GuestManager::GuestManager() {
    expose("guestList", guestList);
    expose("textTimer", textTimer);
}

GuestManager::~GuestManager() {
    releaseInstance(instnace);
}

void GuestManager::onCreate() {
    if (!claimInstance(instnace)) return;
    // What needs no table comes first: a data error below ends the loading, but the figures
    // keep their spot labels and places (a figure without its label would store her guest
    // under a key of no spot and could not be served) and the countdown keeps running.
    SetTag();
    AddPos();
    timerActive = true;
    DataShop();
    DataColorPalette();
    DataGuest();
}

void GuestManager::onStart() {
    if (!saved::guestResetTime.has()) SetGuestReset();
    ShowGuest();
    SetTutorialClear(static_cast<float>(host().frameDuration()));
}

void GuestManager::onFixedTick(float dt) {
    if (timerActive) SetTutorialClear(dt);
}

void GuestManager::DataShop() {
    if (saved::myLevel.get() == 0) {
        maxTime = 40;
        playerRate = 0;
        adsRate = 0;
    } else {
        maxTime = 1200;
        playerRate = 9;
        adsRate = 8;
    }
    adsShowTime = maxTime - 90;
}

void GuestManager::DataColorPalette() {
    strList_ColorPalette.clear();
    for (const ColorPaletteRow& row : Catalogue::colorPalette())
        strList_ColorPalette.push_back(*row.hexCode);
}

void GuestManager::DataGuest() {
    for (auto* list : {&strList_Body, &strList_Face_Eye, &strList_Face_Eyebrow, &strList_Face_Cheek,
                       &strList_Face_Lips, &strList_Hair_Front, &strList_Hair_Back, &strList_Top,
                       &strList_Bottom, &strList_Shoes})
        list->clear();
    for (auto* list : {&intList_GuestId, &intList_BodyColor, &intList_EyeColor, &intList_CheekColor,
                       &intList_HairColor})
        list->clear();
    int shop = saved::myShop.get();
    for (const GuestDressRow& row : Catalogue::guestDress()) {
        if (*row.shop != shop) continue;
        // Read the whole row first, so a bad cell leaves the parallel lists in step.
        int id = *row.id;
        for (const CheckedText& part : row.layers) part.get();
        int colors[] = {*row.bodyColor, *row.eyeColor, *row.cheekColor, *row.hairColor};
        intList_GuestId.push_back(id);
        std::vector<std::string>* lists[] = {
            &strList_Body,      &strList_Face_Eye,   &strList_Face_Eyebrow, &strList_Face_Cheek,
            &strList_Face_Lips, &strList_Hair_Front, &strList_Hair_Back,    &strList_Top,
            &strList_Bottom,    &strList_Shoes};
        for (size_t k = 0; k < row.layers.size(); ++k) lists[k]->push_back(*row.layers[k]);
        intList_BodyColor.push_back(colors[0]);
        intList_EyeColor.push_back(colors[1]);
        intList_CheekColor.push_back(colors[2]);
        intList_HairColor.push_back(colors[3]);
    }
}

void GuestManager::SetTag() {
    for (size_t i = 0; i < guestList.size(); ++i)
        if (guestList[i]) guestList[i]->setTag(std::to_string(i));
}

void GuestManager::AddPos() {
    guestPosList.assign(std::begin(kSpots), std::end(kSpots));
}

void GuestManager::SetTutorialClear(float stepSeconds) {
    if (saved::tutorialClear.get() != 0) {
        if (textTimer) textTimer->text().text = "0";
        HideList(guestList);
        return;
    }
    Timer(stepSeconds);
}

std::optional<int64_t> GuestManager::resetMoment() const {
    // In the hour a clock change repeats, the moment was saved in the past, not ahead.
    return culture().parseDateTime(saved::guestResetTime.get(), wallClock().nowMillis());
}

void GuestManager::TimeSetting() {
    int64_t now = wallClock().nowMillis();
    std::optional<int64_t> moment = resetMoment();
    if (!moment) {
        // A moment written in another culture (or damaged) cannot be counted from: the
        // period counts as over, so the next wave comes now and stores a readable moment.
        totalSeconds = maxTime;
        return;
    }
    int64_t elapsed = (now - *moment) / 1000;  // truncated toward zero
    if (-elapsed > maxTime) {
        // The clock went back (or the time zone moved west): rather than withholding guests
        // for as long as the jump, the countdown starts again from one full period.
        saved::guestResetTime.set(culture().formatDateTime(now));
        elapsed = 0;
    }
    // Past a whole period it is simply over; narrowing first would wrap a clock decades
    // ahead into a countdown that never ends.
    totalSeconds = static_cast<int>(std::min<int64_t>(elapsed, maxTime));
}

std::string GuestManager::timerText(float remaining) {
    int s = static_cast<int>(remaining);  // truncated toward zero
    if (s < 0) s = 0;  // an overdue period shows 0 for the moment before its wave
    if (remaining < 60) return std::to_string(s);
    return std::to_string((s / 60) % 60) + " : " + std::to_string(s % 60);
}

void GuestManager::Timer(float stepSeconds) {
    TimeSetting();
    float r = static_cast<float>(maxTime - totalSeconds) - stepSeconds;
    remaining_ = r;
    if (textTimer) textTimer->text().text = timerText(r);
    if (static_cast<float>(adsBlockTime) < r && r < static_cast<float>(adsShowTime)) {
        SetResetBtn();
    } else if (AdsManager::instance) {
        AdsManager::instance->HideAdsBtn();
    }
    CheckGuestAlarm(r);
    if (r < 1) SetGuestReset();
}

void GuestManager::CheckGuestAlarm(float remaining) {
    // The countdown steps 50 times a second, so "3 seconds left" spans many ticks: the first
    // tick inside the last 3 seconds of a period warns, once for that period.
    if (remaining > kAlarmSeconds || remaining < 1) return;
    std::string period = saved::guestResetTime.get();
    if (period == alarmedFor_) return;
    SetGuestSpotCount();
    if (guestSpotCount != 0) return;
    alarmedFor_ = period;
    if (CatMessageManager::instance) CatMessageManager::instance->OpenCatMessage_GuestAlarm();
}

void GuestManager::SetResetBtn() {
    SetGuestSpotCount();
    if (guestSpotCount == 0 && AdsManager::instance) AdsManager::instance->SetAdsBtn();
}

void GuestManager::ResetTime() {
    totalSeconds = 0;
    saved::guestResetTime.set(culture().formatDateTime(wallClock().nowMillis()));
}

void GuestManager::SetGuestReset() {
    ResetTime();
    RandGuest();
    ShowGuest();
}

void GuestManager::Btn_GuestReset() {
    boolAdsMode = true;
    SetGuestReset();
}

void GuestManager::RandGuest() {
    int spots = static_cast<int>(guestList.size());
    for (int i = 0; i < spots; ++i) {
        saved::guestId(i).erase();
        saved::guestSpot(i).erase();
    }
    if (boolAdsMode) {
        for (int i = 0; i < adsRate && i < spots; ++i) saved::guestSpot(i).set(1);
    } else {
        for (int i = 0; i < spots; ++i)
            if (random().range(0, 10) < playerRate) saved::guestSpot(i).set(1);
    }
    SetGuestSpotCount();
    if (guestSpotCount == 0 && spots > 0) saved::guestSpot(random().range(0, spots)).set(1);
    boolAdsMode = false;
}

void GuestManager::ShowGuest() {
    HideList(guestList);
    for (size_t i = 0; i < guestList.size(); ++i) {
        if (!guestList[i] || saved::guestSpot(static_cast<int>(i)).get() != 1) continue;
        if (i < guestPosList.size()) {
            auto& t = guestList[i]->transform();
            t.position = {guestPosList[i].x, guestPosList[i].y};
            t.z = guestPosList[i].z;
        }
        guestList[i]->setActive(true);
    }
}

void GuestManager::SetGuestSpotCount() {
    guestSpotCount = 0;
    for (size_t i = 0; i < guestList.size(); ++i)
        if (saved::guestSpot(static_cast<int>(i)).get() != 0) ++guestSpotCount;
}

void GuestManager::HideGuest(int index) {
    if (index >= 0 && index < static_cast<int>(guestList.size()) && guestList[index])
        guestList[index]->setActive(false);
}

}  // namespace bellacove::game
