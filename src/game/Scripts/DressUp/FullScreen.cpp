/*
 * Swaps the dressing interface for a close button and enlarges the character, keeping her former
 * position and scale so that closing puts both back.
 */
#include "game/Scripts/DressUp/FullScreen.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Scripts/Global/ElementEdits.h"

namespace bellacove::game {

FullScreen::FullScreen() {
    expose("uiDress", uiDress);
    expose("btn_CloseFullScreen", btn_CloseFullScreen);
    expose("character", character);
}

void FullScreen::onStart() {
    show(btn_CloseFullScreen, false);
}

void FullScreen::OpenFullScreen() {
    show(btn_CloseFullScreen, true);
    show(uiDress, false);
    // A second open stops here; otherwise the enlarged placement would be stored as the one to
    // return to.
    if (!character || steppedForward_) return;
    engine::Transform& t = character->transform();
    characterAt_ = t.position;
    characterScale_ = t.scale;
    steppedForward_ = true;
    // The anchor and pivot stay: only the pivot's offset and the scale change.
    float solesY = kSolesOnScreen * host().gameArea().y / host().canvasScale();
    float height = t.size.y * kCloseUpScale;
    // Taking the current position off the pivot's place on the canvas leaves the fixed anchor
    // point, so this is measured before scale and position change.
    float pivotY = character->screenRect.y / host().canvasScale() +
                   character->screenRect.h / host().canvasScale() * t.pivot.y - t.position.y;
    t.scale = {kCloseUpScale, kCloseUpScale};
    t.position.y = solesY - (kSoles - t.pivot.y) * height - pivotY;
}

void FullScreen::CloseFullScreen() {
    show(btn_CloseFullScreen, false);
    show(uiDress, true);
    if (!character || !steppedForward_) return;
    character->transform().position = characterAt_;
    character->transform().scale = characterScale_;
    steppedForward_ = false;
}

}  // namespace bellacove::game
