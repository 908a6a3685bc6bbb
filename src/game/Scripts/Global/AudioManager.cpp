/*
 * Plays effects through the host's audio, with SetSound as the one gate that both immediate and
 * delayed clips pass.
 */
#include "game/Scripts/Global/AudioManager.h"

#include "engine/AudioBackend.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

AudioManager* AudioManager::instance = nullptr;

AudioManager::~AudioManager() {
    releaseInstance(instance);
}

void AudioManager::onCreate() {
    if (!claimInstance(instance)) return;
}

void AudioManager::onStart() {
    audioControl = &host().audio();
}

void AudioManager::SetSound(const std::string& clipName) {
    // Any value other than 0 mutes effects.
    if (saved::sound.get() != 0) return;
    // Called before the scene started (another manager's creation): the host's player is there.
    (audioControl ? *audioControl : host().audio()).playEffect(clipName);
}

engine::Sequence AudioManager::WaitSound(std::string clipName) {
    co_await engine::seconds(kCatDelay);
    // The sound setting is read after the delay, so switching sound off during the wait silences
    // this clip too.
    SetSound(clipName);
}

}  // namespace bellacove::game
