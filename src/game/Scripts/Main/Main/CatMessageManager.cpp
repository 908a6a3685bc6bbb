/*
 * Shows and hides the cat's popups, with texts looked up by number in SystemTextManager. onStart
 * hides them all, and each opener sets its text before showing its panel. The dress-up and bag
 * hints check the saved level and a saved flag first, so callers may ask for them freely; the
 * other openers show at once.
 */
#include "game/Scripts/Main/Main/CatMessageManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {}  // namespace

CatMessageManager* CatMessageManager::instance = nullptr;

CatMessageManager::CatMessageManager() {
    expose("panel_SystemMessage", panel_SystemMessage);
    expose("text_SystemMessage", text_SystemMessage);
    expose("image_CatMessage_GuestAlarm", image_CatMessage_GuestAlarm);
    expose("text_GuestAlarm", text_GuestAlarm);
    expose("panel_Tutorial", panel_Tutorial);
    expose("image_Tutorial_Play", image_Tutorial_Play);
    expose("image_Tutorial_FreePlay", image_Tutorial_FreePlay);
    expose("text_Tutorial", text_Tutorial);
    expose("panel_Tutorial_DressUp", panel_Tutorial_DressUp);
    expose("image_Tutorial_DressUp", image_Tutorial_DressUp);
    expose("text_Tutorial_DressUp", text_Tutorial_DressUp);
    expose("panel_Tutorial_DesignBag", panel_Tutorial_DesignBag);
    expose("text_Tutorial_DesignBag", text_Tutorial_DesignBag);
}

CatMessageManager::~CatMessageManager() {
    releaseInstance(instance);
}

void CatMessageManager::onCreate() {
    if (!claimInstance(instance)) return;
}

void CatMessageManager::onStart() {
    // Pictures inside the panels are hidden too, so each hint has to switch on its own.
    for (auto* e : {panel_Tutorial, panel_Tutorial_DressUp, panel_SystemMessage,
                    panel_Tutorial_DesignBag, image_CatMessage_GuestAlarm, image_Tutorial_Play,
                    image_Tutorial_FreePlay, image_Tutorial_DressUp})
        show(e, false);
    setText(text_GuestAlarm, SystemTextManager::Text(305));
}

void CatMessageManager::OpenSystemMessage(int textId) {
    setText(text_SystemMessage, SystemTextManager::Text(textId));
    show(panel_SystemMessage, true);
}

void CatMessageManager::Btn_CloseSystemMessage() {
    show(panel_SystemMessage, false);
}

void CatMessageManager::OpenCatMessage_GuestAlarm() {
    // Switching the bubble off first makes it be enabled anew even when it is already on screen,
    // so whatever runs on enabling starts over.
    show(image_CatMessage_GuestAlarm, false);
    show(image_CatMessage_GuestAlarm, true);
}

void CatMessageManager::ShowTutorial_Play() {
    show(image_Tutorial_Play, true);
    // Both play hints share one panel and one text, so each must hide the other's picture or the
    // two would show together.
    show(image_Tutorial_FreePlay, false);
    setText(text_Tutorial, SystemTextManager::Text(401));
    show(panel_Tutorial, true);
}

void CatMessageManager::ShowTutorial_FreePlay() {
    show(image_Tutorial_FreePlay, true);
    show(image_Tutorial_Play, false);
    setText(text_Tutorial, SystemTextManager::Text(402));
    show(panel_Tutorial, true);
}

void CatMessageManager::Btn_CloseTutorial() {
    show(panel_Tutorial, false);
}

void CatMessageManager::Tutorial_DressUp() {
    // Shows from level 1 on, while the saved flag is still 0. The flag is only read here; showing
    // the hint does not set it.
    if (saved::myLevel.get() <= 0 || saved::tutorialDressUp.get() != 0) return;
    show(image_Tutorial_DressUp, true);
    setText(text_Tutorial_DressUp, SystemTextManager::Text(403));
    show(panel_Tutorial_DressUp, true);
}

void CatMessageManager::Tutorial_DesignBag() {
    // Needs level 2 or more: at level 1 the test 1 <= 1 returns early.
    if (saved::myLevel.get() <= 1 || saved::tutorialDesignBag.get() != 0) return;
    setText(text_Tutorial_DesignBag, SystemTextManager::Text(404));
    show(panel_Tutorial_DesignBag, true);
}

void CatMessageManager::Btn_CloseTutorial_DesignBag() {
    // The hint counts as seen when it is closed, not when it opens, so a player who leaves with it
    // still open gets it again.
    saved::tutorialDesignBag.set(1);
    show(panel_Tutorial_DesignBag, false);
}

}  // namespace bellacove::game
