#pragma once
// Puts a bubble or badge away a few seconds after each time it is shown.

#include "engine/Component.h"

namespace bellacove::game {

class HideAfter : public engine::Component {
public:
    explicit HideAfter(double seconds) : seconds_(seconds) {}
    std::string_view typeName() const override { return "HideAfter"; }
    void onEnable() override {
        stopAllSequences();
        startSequence(Hide());
    }

private:
    engine::Sequence Hide() {
        co_await engine::seconds(seconds_);
        element().setActive(false);
    }
    double seconds_;
};

}  // namespace bellacove::game
