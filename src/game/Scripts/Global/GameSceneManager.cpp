#include "game/Scripts/Global/GameSceneManager.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "game/Scripts/Global/LoadingManager.h"

namespace bellacove::game {

GameSceneManager* GameSceneManager::instance = nullptr;

GameSceneManager::~GameSceneManager() {
    releaseInstance(instance);
}

void GameSceneManager::onCreate() {
    if (!claimInstance(instance)) return;
}

void GameSceneManager::LoadScene(const std::string& sceneName) {
    // A scene the game does not have would leave the player behind the overlay for good;
    // she stays where she is instead.
    if (!host().hasScene(sceneName)) {
        engine::logError("no scene named \"" + sceneName + "\"");
        return;
    }
    startSequence(WaitSceneOut(sceneName));
}

engine::Sequence GameSceneManager::WaitSceneOut(std::string sceneName) {
    if (LoadingManager::instance) LoadingManager::instance->ShowLoading();
    // The overlay's wait is when the next scene's pictures are made, off the main thread.
    if (host().preparesPictures()) host().preparePictures(host().scenePictures(sceneName));
    co_await engine::seconds(kSceneOutSeconds);
    host().loadScene(sceneName);
}

}  // namespace bellacove::game
