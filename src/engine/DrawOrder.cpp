#include "engine/DrawOrder.h"

#include "engine/Element.h"

namespace bellacove::engine {

void collectInterface(Element& e, int order, std::vector<Layered>& out) {
    if (e.destroyed() || !e.activeSelf()) return;
    if (e.drawingOrder()) order = *e.drawingOrder();
    out.push_back({order, out.size(), &e});
    for (auto& c : e.children()) collectInterface(*c, order, out);
}

void collectWorld(Element& e, float z, std::vector<WorldItem>& out) {
    if (e.destroyed() || !e.activeSelf()) return;
    z += e.transform().z;
    out.push_back({z, out.size(), &e});
    for (auto& c : e.children()) collectWorld(*c, z, out);
}

}  // namespace bellacove::engine
