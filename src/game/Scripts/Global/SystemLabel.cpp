/*
 * Looks its message up once at start; the shared text is cleared first because an unknown id would
 * otherwise leave the previous lookup's words in it.
 */
#include "game/Scripts/Global/SystemLabel.h"

#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SystemTextManager.h"

namespace bellacove::game {

void SystemLabel::onStart() {
    SystemTextManager::stringSystemMessage.clear();
    SystemTextManager::DataText(id);
    const std::string& message = SystemTextManager::stringSystemMessage;
    setText(&element(), message);
    if (message.empty()) {
        element().setActive(false);
        show(plate, false);
    }
}

}  // namespace bellacove::game
