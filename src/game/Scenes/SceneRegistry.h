#pragma once

namespace bellacove::engine {
class Host;
}

namespace bellacove::game {

/// Registers "Title", "Intro", "Main" (and later scenes) with the host.
void registerScenes(engine::Host& host);

}  // namespace bellacove::game
