#pragma once
// A fixed word of the interface (a button's caption, a hint): the text element it sits on
// shows system message `id` in the saved language when the scene starts. A message the table
// does not hold hides the text (and the plate it sits on) rather than showing an empty one or
// whatever was looked up last.

#include "engine/Component.h"

namespace bellacove::game {

class SystemLabel : public engine::Component {
public:
    std::string_view typeName() const override { return "SystemLabel"; }
    void onStart() override;

    int id = 0;
    engine::Element* plate = nullptr;  ///< hidden with the text when there is no message
};

}  // namespace bellacove::game
