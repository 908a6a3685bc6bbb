/*
 * Keeps the shared manager that scene changes call to put the overlays up; an overlay left unbound
 * is skipped.
 */
#include "game/Scripts/Global/LoadingManager.h"

#include "engine/Element.h"
#include "engine/Host.h"

namespace bellacove::game {

LoadingManager* LoadingManager::instance = nullptr;

LoadingManager::LoadingManager() {
    expose("panel_Loading_Out", panel_Loading_Out);
    expose("panel_Loading_In", panel_Loading_In);
}

LoadingManager::~LoadingManager() {
    releaseInstance(instance);
}

void LoadingManager::onCreate() {
    // A later manager gives way to the one already registered, but still hides its own outgoing
    // panel below.
    if (instance && instance != this) {
        host().destroy(element());
    } else {
        instance = this;
    }
    if (panel_Loading_Out) panel_Loading_Out->setActive(false);
}

void LoadingManager::ShowLoading() {
    if (panel_Loading_Out) panel_Loading_Out->setActive(true);
}

void LoadingManager::ShowLoading_In() {
    if (!panel_Loading_In) return;
    // LoadingCurtain starts its fade in onEnable, so an overlay still showing must go off first.
    panel_Loading_In->setActive(false);
    panel_Loading_In->setActive(true);
}

}  // namespace bellacove::game
