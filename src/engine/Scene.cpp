/*
 * Builds a scene's element tree and searches it: one root owns World and then Canvas, and raw
 * pointers to both serve as shortcuts.
 */
#include "engine/Scene.h"

#include "engine/Component.h"

namespace bellacove::engine {

Scene::Scene(Host& host, std::string name) : host_(host), name_(std::move(name)) {
    root_ = std::make_unique<Element>(name_, Space::World);
    root_->scene_ = this;
    world_ = &root_->child("World");
    auto canvas = std::make_unique<Element>("Canvas", Space::Interface);
    canvas->parent_ = root_.get();
    canvas->scene_ = this;
    canvas->transform().anchorMin = {0, 0};
    canvas->transform().anchorMax = {1, 1};
    canvas_ = canvas.get();
    // Pushed after World, so a walk of the tree meets the world's components before the
    // interface's.
    root_->children_.push_back(std::move(canvas));
}

Scene::~Scene() = default;

Element* Scene::find(std::string_view path) {
    if (Element* e = root_->find(path)) return e;
    // A relative path that exists under both Canvas and World gives the Canvas element, as it is
    // tried first.
    if (Element* e = canvas_->find(path)) return e;
    return world_->find(path);
}

namespace {
void collect(const Element& e, std::vector<Component*>& out) {
    // Returning here leaves out the element's whole subtree as well.
    if (e.destroyed()) return;
    for (const auto& c : e.components()) out.push_back(c.get());
    for (const auto& child : e.children()) collect(*child, out);
}
}  // namespace

std::vector<Component*> Scene::componentsInTreeOrder() const {
    std::vector<Component*> out;
    collect(*root_, out);
    return out;
}

}  // namespace bellacove::engine
