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
    startSequence(BuildAhead(sceneName, changes_));
    co_await engine::seconds(kSceneOutSeconds);
    ++changes_;
    host().loadScene(sceneName);
}

engine::Sequence GameSceneManager::BuildAhead(std::string sceneName, int change) {
    // The overlay's wait is when the next scene is built and its pictures are made (off the
    // main thread): each in a frame of its own after the overlay's first, so that none of
    // the overlay's frames stalls, and the change itself only enters the scene.
    co_await engine::nextFrame();
    if (change != changes_) co_return;  // the change came first: it built the scene itself
    host().buildAhead(sceneName);
    if (!host().preparesPictures()) co_return;
    co_await engine::nextFrame();
    if (change != changes_) co_return;
    host().preparePictures(host().aheadPictures());
}

}  // namespace bellacove::game
