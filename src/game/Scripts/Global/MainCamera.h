#pragma once
// The scene's camera as an element: hiding it switches the camera off, so the world is
// neither drawn nor pressed while a full-screen view covers it; the world's components run
// on untouched (a hidden world element would start its figures and effects afresh).

#include "engine/Component.h"

namespace bellacove::game {

class MainCamera : public engine::Component {
public:
    std::string_view typeName() const override { return "MainCamera"; }
    void onEnable() override { setCamera(true); }
    void onDisable() override { setCamera(false); }

private:
    void setCamera(bool on);
};

}  // namespace bellacove::game
