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
};

/// Appends the shown subtree of e with the drawing order each element inherits.
void collectInterface(Element& e, int order, std::vector<Layered>& out);
/// Appends the shown subtree of e with each element's accumulated depth.
void collectWorld(Element& e, float z, std::vector<WorldItem>& out);

}  // namespace bellacove::engine
