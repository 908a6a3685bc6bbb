/*
 * Asks before quitting: Ask opens the panel only while the hub can be used, then Confirm quits
 * through the host and Close hides the panel again.
 */
#include "game/Scripts/Main/Main/QuitQuestion.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/EscapeKey.h"
#include "game/Scripts/Global/SystemTextManager.h"

namespace bellacove::game {

QuitQuestion* QuitQuestion::instance = nullptr;

QuitQuestion::QuitQuestion() {
    expose("panel", panel);
    expose("question", question);
}

QuitQuestion::~QuitQuestion() {
    releaseInstance(instance);
}

void QuitQuestion::onCreate() {
    claimInstance(instance);
}

void QuitQuestion::onStart() {
    show(panel, false);
}

void QuitQuestion::Ask() {
    // An open question is not asked again, and a missing panel or a hidden hub makes the call do
    // nothing.
    if (!panel || panel->activeInTree() || !hub || !hub->activeInTree()) return;
    // One reachable button is enough; children without a button part don't count, so a hub with
    // none counts as covered.
    bool hubFree = false;
    for (const auto& button : hub->children())
        if (button->buttonPart() && reachable(host(), *button)) hubFree = true;
    if (!hubFree) return;
    setText(question, SystemTextManager::Text(kMessage));
    show(panel, true);
}

void QuitQuestion::Confirm() {
    host().quit();
}

void QuitQuestion::Close() {
    show(panel, false);
}

}  // namespace bellacove::game
