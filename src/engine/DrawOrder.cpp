/*
 * Flattens element trees, parents before children, into lists with a sort key and a sequence taken
 * from the list's length, so equal keys can still be told apart by tree order.
 */
#include "engine/DrawOrder.h"

#include "engine/Element.h"

namespace bellacove::engine {

namespace {

// Every element below shares the root's z; depths and drawing orders set further down are not
// consulted.
void collectAt(Element& e, float z, std::vector<WorldItem>& out) {
    if (e.destroyed() || !e.activeSelf()) return;
    out.push_back({z, out.size(), &e, true});
    for (auto& c : e.children()) collectAt(*c, z, out);
}

}  // namespace

void collectInterface(Element& e, int order, std::vector<Layered>& out,
                      std::vector<WorldItem>* amongWorld) {
    if (e.destroyed() || !e.activeSelf()) return;
    if (amongWorld && e.depthInWorld()) {
        collectAt(e, *e.depthInWorld(), *amongWorld);
        return;
    }
    if (e.drawingOrder()) order = *e.drawingOrder();
    out.push_back({order, out.size(), &e});
    for (auto& c : e.children()) collectInterface(*c, order, out, amongWorld);
}

void collectWorld(Element& e, float z, std::vector<WorldItem>& out) {
    if (e.destroyed() || !e.activeSelf()) return;
    // Depths add up: a child at 2 under a parent at 1 is listed at 3.
    z += e.transform().z;
    out.push_back({z, out.size(), &e});
    for (auto& c : e.children()) collectWorld(*c, z, out);
}

}  // namespace bellacove::engine
