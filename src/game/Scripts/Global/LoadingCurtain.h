#pragma once
// The incoming overlay's own play: each time it is shown it fades away from full cover,
// then hides itself so the scene below takes presses again.

#include "engine/Component.h"

namespace bellacove::game {

class LoadingCurtain : public engine::Component {
public:
    static constexpr double kFadeSeconds = 0.6;
    std::string_view typeName() const override { return "LoadingCurtain"; }
    void onEnable() override;

private:
    engine::Sequence Play();
};

}  // namespace bellacove::game
