/*
 * Keeps the element tree and tells the host when it changes. Each element owns its children,
 * components and optional parts, while the parent and scene pointers are plain back links.
 * Optional parts are made by their accessors on first use, so code that only wants to look uses
 * the part getters, which may return null. Activation and attachment are passed to the host only
 * when the element belongs to a scene.
 */
#include "engine/Element.h"

#include "engine/Component.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace bellacove::engine {

Element::Element(std::string name, Space space) : name_(std::move(name)), space_(space) {}

Element::~Element() {
    // Components first: a component's destructor may still look at its element.
    components_.clear();
    children_.clear();
}

bool Element::activeInTree() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->active_) return false;
    return true;
}

void Element::setActive(bool active) {
    if (active_ == active) return;
    // Taken before the flag flips, because the host hears only of a change in effective
    // visibility. Under a hidden ancestor both values are false, so just the flag changes.
    bool was = activeInTree();
    active_ = active;
    if (scene_ && was != activeInTree()) scene_->host().activeChanged(*this, was);
}

Sprite& Element::sprite() {
    if (!sprite_) sprite_ = std::make_unique<Sprite>();
    return *sprite_;
}
Text& Element::text() {
    if (!text_) text_ = std::make_unique<Text>();
    return *text_;
}
Button& Element::button() {
    if (!button_) button_ = std::make_unique<Button>();
    return *button_;
}
TextInput& Element::textInput() {
    if (!textInput_) textInput_ = std::make_unique<TextInput>();
    return *textInput_;
}
Animation& Element::animation() {
    if (!animation_) animation_ = std::make_unique<Animation>();
    return *animation_;
}

GridLayout& Element::grid() {
    if (!grid_) grid_ = std::make_unique<GridLayout>();
    return *grid_;
}

ScrollView& Element::scroll() {
    if (!scroll_) scroll_ = std::make_unique<ScrollView>();
    return *scroll_;
}

Element& Element::child(std::string name) {
    auto e = std::make_unique<Element>(std::move(name), space_);
    e->parent_ = this;
    e->scene_ = scene_;
    children_.push_back(std::move(e));
    return *children_.back();
}

// An empty path gives this element itself. At each level the first live child of that name is
// taken with no backtracking: if two children are called A, B is sought only under the first.
Element* Element::find(std::string_view path) {
    Element* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        Element* next = nullptr;
        for (auto& c : at->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        // "A/B/C" becomes "B/C", and the last name leaves an empty view, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

size_t Element::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

// The root adds no name, so B under A under the root gives "A/B", which find() on the root
// accepts.
std::string Element::path() const {
    if (!parent_) return {};
    std::string up = parent_->path();
    return up.empty() ? name_ : up + "/" + name_;
}

void Element::attach(std::unique_ptr<Component> c) {
    // The owner is set and the component stored before the host hears of it, so the host can
    // already reach its element.
    c->element_ = this;
    components_.push_back(std::move(c));
    if (scene_) scene_->host().componentAttached(*components_.back());
}

void Element::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

}  // namespace bellacove::engine
