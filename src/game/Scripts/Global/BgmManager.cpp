/*
 * Starts or stops the music track according to the saved sound setting, once at start and again
 * whenever BGMOnOrOff is called.
 */
#include "game/Scripts/Global/BgmManager.h"

#include "engine/AudioBackend.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

BgmManager* BgmManager::instance = nullptr;

BgmManager::~BgmManager() {
    releaseInstance(instance);
}

void BgmManager::onCreate() {
    if (!claimInstance(instance)) return;
    // Reached only by the component that claimed the instance, so a refused one is not kept.
    host().keepAcrossScenes(element());
}

void BgmManager::onStart() {
    audioControl = &host().audio();
    BGMOnOrOff();
}

void BgmManager::BGMOnOrOff() {
    // A call before onStart finds no stored backend and uses the host's.
    engine::AudioBackend& audio = audioControl ? *audioControl : host().audio();
    if (saved::sound.get() == 1) {
        audio.stopMusic();
        return;
    }
    audio.stopMusic();
    audio.playMusic(music);
}

}  // namespace bellacove::game
