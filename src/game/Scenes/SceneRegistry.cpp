/*
 * Ties each scene's name to the function that fills it; other code asks for a scene by the same
 * string, as DressUpManager::Btn_GoToMain does with "Main".
 */
#include "game/Scenes/SceneRegistry.h"

#include "engine/Host.h"
#include "game/Scenes/DressUp/DressUpScene.h"
#include "game/Scenes/Intro/IntroScene.h"
#include "game/Scenes/Main/MainScene.h"
#include "game/Scenes/Title/TitleScene.h"

namespace bellacove::game {

void registerScenes(engine::Host& host) {
    host.registerScene("Title", buildTitleScene);
    host.registerScene("Intro", buildIntroScene);
    host.registerScene("Main", buildMainScene);
    host.registerScene("DressUp", buildDressUpScene);
}

}  // namespace bellacove::game
