/*
 * Sets the canvas scaler's width-or-height weight from the screen's proportions, at creation and
 * again whenever the size differs from the one last applied.
 */
#include "game/Scripts/Global/ScreenManager.h"

#include "engine/Host.h"

namespace bellacove::game {

float ScreenManager::matchWeightFor(engine::Vec2 screen) {
    // A zero width gives ratio 0 and so weight 1; 1080 x 1920 gives about 1.78 and so 0.2.
    float ratio = screen.x > 0 ? screen.y / screen.x : 0.f;
    return ratio < kTallRatio ? 1.0f : 0.2f;
}

void ScreenManager::apply() {
    applied_ = host().screenSize();
    element().scene()->canvasScaler().matchWidthOrHeight = matchWeightFor(applied_);
}

void ScreenManager::onCreate() {
    apply();
}

void ScreenManager::onUpdate(float) {
    if (host().screenSize() != applied_) apply();
}

}  // namespace bellacove::game
