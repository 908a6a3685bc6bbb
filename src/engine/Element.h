#pragma once
// A node of a scene: name, tag, active flag, transform, optional parts and components.
//
// Interface elements (under a scene's canvas) are laid out like this, in reference pixels
// with y growing downwards: the anchor box is the part of the parent's rectangle between
// anchorMin and anchorMax (0,0 = top-left); the element's size is the anchor box's size plus
// `size`; its pivot point sits at the anchor box's pivot point plus `position`.
// World elements (under the scene's world root) use world units with y growing upwards:
// `position` is relative to the parent, `size` is the drawn size (0 = the picture's own size
// at 100 pixels per unit) and a smaller z is drawn in front.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Parts.h"

namespace bellacove::engine {

class Component;
class Scene;

enum class Space { World, Interface };

struct Transform {
    Vec2 position;
    float z = 0;
    Vec2 size;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, clockwise on screen
};

class Element {
public:
    Element(std::string name, Space space);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    Space space() const { return space_; }

    /// Shows or hides the element. Components below that enter or leave the active tree get
    /// their becoming-active / becoming-inactive calls (see Component.h).
    void setActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInTree() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Element& at(float x, float y) {
        transform_.position = {x, y};
        return *this;
    }
    Element& sized(float w, float h) {
        transform_.size = {w, h};
        return *this;
    }
    /// Anchors the element to one point of its parent (0..1 each).
    Element& anchored(float ax, float ay) {
        transform_.anchorMin = transform_.anchorMax = {ax, ay};
        return *this;
    }
    /// Fills the parent's rectangle, inset by nothing.
    Element& stretched() {
        transform_.anchorMin = {0, 0};
        transform_.anchorMax = {1, 1};
        transform_.size = {0, 0};
        transform_.position = {0, 0};
        return *this;
    }

    // Parts: the accessor creates the part on first use.
    Sprite& sprite();
    Text& text();
    Button& button();
    TextInput& textInput();
    Animation& animation();
    GridLayout& grid();
    ScrollView& scroll();
    Sprite* spritePart() { return sprite_.get(); }
    const Sprite* spritePart() const { return sprite_.get(); }
    Text* textPart() { return text_.get(); }
    const Text* textPart() const { return text_.get(); }
    Button* buttonPart() { return button_.get(); }
    const Button* buttonPart() const { return button_.get(); }
    TextInput* textInputPart() { return textInput_.get(); }
    const TextInput* textInputPart() const { return textInput_.get(); }
    Animation* animationPart() { return animation_.get(); }
    const Animation* animationPart() const { return animation_.get(); }
    const GridLayout* gridPart() const { return grid_.get(); }
    ScrollView* scrollPart() { return scroll_.get(); }
    const ScrollView* scrollPart() const { return scroll_.get(); }

    /// Interface only: a subtree with an order is drawn (and hit) above lower orders; equal
    /// orders keep tree order. Elements without one take their parent's.
    void setDrawingOrder(std::optional<int> order) { drawingOrder_ = order; }
    std::optional<int> drawingOrder() const { return drawingOrder_; }
    /// Interface only: a subtree with a depth is drawn (and hit) among the world's elements at
    /// that depth rather than over the world, as a figure standing among the pieces of a room.
    void setDepthInWorld(std::optional<float> z) { depthInWorld_ = z; }
    std::optional<float> depthInWorld() const { return depthInWorld_; }

    /// Interface: takes presses even without a Button (a panel backdrop that blocks what is
    /// behind it, or a drag handle). World: the element has a touch area.
    bool receivesPointer = false;
    /// Takes drags itself (a piece the player moves). Inside a scrolling list, a drag that starts
    /// on it goes to the piece when its first direction crosses the list's axis, else to the list.
    bool draggable = false;

    // Tree.
    Element& child(std::string name);  ///< appends a new child
    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    /// Finds a descendant by a path "A/B/C" of names, relative to this element.
    Element* find(std::string_view path);
    /// Index among the parent's children.
    size_t siblingIndex() const;
    std::string path() const;  ///< names from the scene root, joined by '/'
    Scene* scene() const { return scene_; }

    // Components (created by the scene's lifecycle; see Component.h).
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    bool destroyed() const { return destroyed_; }

    /// Last laid-out screen rectangle (pixels), updated every frame by the host.
    RectF screenRect;
    /// The nearest scrolling list above this element, whose rectangle clips it (set by layout).
    Element* clippedBy = nullptr;

private:
    friend class Scene;
    friend class Host;
    void attach(std::unique_ptr<Component> c);
    void setSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_;
    Space space_;
    bool active_ = true;
    bool destroyed_ = false;
    Transform transform_;
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<Text> text_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<TextInput> textInput_;
    std::unique_ptr<Animation> animation_;
    std::unique_ptr<GridLayout> grid_;
    std::unique_ptr<ScrollView> scroll_;
    std::optional<int> drawingOrder_;
    std::optional<float> depthInWorld_;
    Element* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace bellacove::engine
