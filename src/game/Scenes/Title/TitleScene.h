/*
 * Declares the builder that fills the title scene's canvas and camera background.
 */
#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
void buildTitleScene(engine::Scene& scene);
}
