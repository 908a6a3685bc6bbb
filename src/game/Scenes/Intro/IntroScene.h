/*
 * Declares the builder that fills a scene with the first-run screen.
 */
#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
void buildIntroScene(engine::Scene& scene);
}
