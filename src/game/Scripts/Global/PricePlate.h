#pragma once
// The plate under a price follows what the price says: a white price (the wallet covers it)
// sits on a deep plate, a red one (out of reach) on a light one, so either reads at 4.5:1 or
// better.

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class PricePlate : public engine::Component {
public:
    std::string_view typeName() const override { return "PricePlate"; }
    void onEnable() override { follow(); }
    void onUpdate(float) override { follow(); }

    static const engine::Color kDeep;   ///< under a white price: 5.6:1
    static const engine::Color kLight;  ///< under a red price: 8:1

    engine::Element* price = nullptr;  ///< the price's text element

private:
    void follow();
};

}  // namespace bellacove::game
