/*
 * Fades the element out on each enable and deactivates it once the fade's time has passed.
 */
#include "game/Scripts/Global/LoadingCurtain.h"

#include "engine/Element.h"

namespace bellacove::game {

void LoadingCurtain::onEnable() {
    // A wait left from an earlier showing would hide this one too soon.
    stopAllSequences();
    auto& a = element().animation();
    a.tween = engine::Tween::FadeOut;
    a.period = static_cast<float>(kFadeSeconds);
    a.time = 0;
    a.playing = true;
    startSequence(Play());
}

engine::Sequence LoadingCurtain::Play() {
    co_await engine::seconds(kFadeSeconds);
    element().setActive(false);
}

}  // namespace bellacove::game
