/*
 * Declares the builder that assembles the shop scene.
 */
#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/* Adds the admin panel only when `services().developer` is set. */
void buildMainScene(engine::Scene& scene);
}
