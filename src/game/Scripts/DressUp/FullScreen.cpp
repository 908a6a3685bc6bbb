#include "game/Scripts/DressUp/FullScreen.h"

#include "game/Scripts/Global/ElementEdits.h"

namespace bellacove::game {

FullScreen::FullScreen() {
    expose("uiDress", uiDress);
    expose("btn_CloseFullScreen", btn_CloseFullScreen);
}

void FullScreen::onStart() {
    show(btn_CloseFullScreen, false);
}

void FullScreen::OpenFullScreen() {
    show(btn_CloseFullScreen, true);
    show(uiDress, false);
}

void FullScreen::CloseFullScreen() {
    show(btn_CloseFullScreen, false);
    show(uiDress, true);
}

}  // namespace bellacove::game
