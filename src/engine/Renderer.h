#pragma once

#include <optional>
#include <string>

#include "engine/DrawList.h"

namespace bellacove::engine {

/// A backend that draws frames: an SDL window, or the headless software renderer.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& frame) = 0;
    /// Writes the last frame to a PNG file; false (with a logged reason) when it cannot.
    virtual bool savePng(const std::string& file) = 0;
};

}  // namespace bellacove::engine
