/*
 * Ties the scene camera's enabled flag to this element; outside a scene it does nothing.
 */
#include "game/Scripts/Global/MainCamera.h"

#include "engine/Element.h"
#include "engine/Scene.h"

namespace bellacove::game {

void MainCamera::setCamera(bool on) {
    if (engine::Scene* scene = element().scene()) scene->camera().enabled = on;
}

}  // namespace bellacove::game
