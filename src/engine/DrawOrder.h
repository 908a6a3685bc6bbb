#pragma once
// The orders in which the host walks what a frame shows: the interface by drawing order, the
// world by depth. Drawing and hit testing share them, so a press lands on what is drawn on top.

#include <cstddef>
#include <vector>

namespace bellacove::engine {

class Element;

struct Layered {
    int order;
    size_t sequence;
    Element* element;
};

struct WorldItem {
    float z;
    size_t sequence;
    Element* element;
    bool interface = false;  ///< an interface element drawn among the world
};

/// Appends the shown subtree of e with the drawing order each element inherits. A subtree with
/// a depth in the world goes to `amongWorld` at that depth instead, when it is given.
void collectInterface(Element& e, int order, std::vector<Layered>& out,
                      std::vector<WorldItem>* amongWorld = nullptr);
/// Appends the shown subtree of e with each element's accumulated depth.
void collectWorld(Element& e, float z, std::vector<WorldItem>& out);

}  // namespace bellacove::engine
