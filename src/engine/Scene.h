#pragma once
// A loaded scene: a world root under an orthographic camera and a canvas root for the
// interface. Elements are addressed by paths from the scene root ("Canvas/Panel/Btn_Ok").

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Element.h"

namespace bellacove::engine {

class Host;

class Scene {
public:
    Scene(Host& host, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Host& host() const { return host_; }

    Element& root() { return *root_; }
    Element& world() { return *world_; }
    Element& canvas() { return *canvas_; }
    Camera& camera() { return camera_; }
    CanvasScaler& canvasScaler() { return scaler_; }
    const Camera& camera() const { return camera_; }
    const CanvasScaler& canvasScaler() const { return scaler_; }

    /// "World/..." or "Canvas/..." paths, or any path relative to either root.
    Element* find(std::string_view path);

    /// Every component in tree order (world first, then canvas).
    std::vector<Component*> componentsInTreeOrder() const;

private:
    friend class Host;
    friend class Element;

    Host& host_;
    std::string name_;
    std::unique_ptr<Element> root_;
    Element* world_;
    Element* canvas_;
    Camera camera_;
    CanvasScaler scaler_;
};

}  // namespace bellacove::engine
