#pragma once
// Resolves QA addresses (QaAddress.h) against the running host, and when one does not
// resolve says what was looked for and what is there instead: the component's fields, the
// live component types, the children at the point a path went wrong, similar names.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Host.h"
#include "game/Testing/QaAddress.h"

namespace bellacove::game::qa {

class QaFinder {
public:
    struct Result {
        engine::Element* element = nullptr;
        std::string error;  ///< set when element is null
    };

    explicit QaFinder(engine::Host& host) : host_(host) {}

    Result find(const QaAddress& address) const;

    /// Live components (created, element not destroyed): the scene's in tree order, then the
    /// kept ones.
    std::vector<engine::Component*> liveComponents() const;
    /// Every element of the scene, then the kept ones, in tree order (hidden ones included).
    std::vector<engine::Element*> allElements() const;
    /// Visible pressable elements whose press runs Component.Handler, in tree order.
    std::vector<engine::Element*> handlerElements(const std::string& component,
                                                  const std::string& handler) const;

    /// Whether any button of the scene or the kept elements, shown or not, runs that handler.
    bool anyButtonRuns(const std::string& component, const std::string& handler) const;

    /// For every element that has them: the Component.field[i] addresses bound to it (live
    /// components in order, fields in order), then its @Component.Handler[i] address when it
    /// is a visible pressable button.
    using AddressIndex = std::unordered_map<const engine::Element*, std::vector<std::string>>;
    AddressIndex addressIndex() const;

    /// The element a press at screen point p reaches when a script means `target` (named
    /// `name` in messages, for `action` "tap" or "drag"): the target itself, or the button it
    /// is drawn in when the target takes no presses itself. Fails when the target is hidden,
    /// p is off the screen, or another element on top would take the press. Uses the last
    /// layout.
    Result pressTarget(engine::Element& target, engine::Vec2 p, const std::string& name,
                       const std::string& action) const;
    /// Has a button, a text field or a pointer area of its own.
    static bool takesPresses(const engine::Element& e);

    /// Where a hidden element is hidden: its own path, or the first inactive ancestor's.
    static std::string hiddenBy(const engine::Element& e);

private:
    Result findField(const QaAddress& a) const;
    Result findHandler(const QaAddress& a) const;
    Result findPath(const QaAddress& a) const;
    Result findName(const QaAddress& a) const;

    engine::Host& host_;
};

}  // namespace bellacove::game::qa
