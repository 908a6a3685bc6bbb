/*
 * Looks up an address in the current scene and the kept elements, and builds a readable reason
 * when that fails. The lookup for each address form draws on the same two walks, allElements and
 * liveComponents, which take the scene first and the kept elements second, so positions agree
 * between methods. Nothing is cached: a call walks the trees as they are at that moment. A field,
 * path or name may resolve to a hidden element; whether a press at a point would reach it is a
 * separate question, answered by pressTarget.
 */
#include "game/Testing/QaFinder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/ScrollList.h"
#include "game/Testing/CloseMatches.h"

namespace bellacove::game::qa {
namespace {

using engine::Component;
using engine::Element;

// Adds a parent before its children, which gives the tree order that [i] positions count in. A
// destroyed element ends the descent, so nothing below it is listed either.
void collect(Element& e, std::vector<Element*>& out) {
    if (e.destroyed()) return;
    out.push_back(&e);
    for (const auto& c : e.children()) collect(*c, out);
}

// The host may have no current scene, but the persistent one is always listed, so the result is
// never empty. findPath relies on that.
std::vector<engine::Scene*> scenes(engine::Host& host) {
    std::vector<engine::Scene*> out;
    if (host.scene()) out.push_back(host.scene());
    out.push_back(&host.persistent());
    return out;
}

// The one test for what a handler address may point at. handlerElements and addressIndex both use
// it, which keeps their numbering the same.
bool visiblePressable(const Element& e) {
    const engine::Button* b = e.buttonPart();
    return b && b->pressable && e.activeInTree() && !e.destroyed();
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string didYouMean(const std::string& wanted, const std::vector<std::string>& candidates) {
    auto near = closeMatches(wanted, candidates, 3);
    return near.empty() ? "" : " (did you mean " + joinList(near) + "?)";
}

// Keeps messages short: of 25 items the first 20 are written out, followed by "(5 more)".
std::string listOf(const std::vector<std::string>& items, size_t max = 20) {
    if (items.size() <= max) return joinList(items);
    std::vector<std::string> head(items.begin(), items.begin() + static_cast<long>(max));
    return joinList(head) + ", ... (" + std::to_string(items.size() - max) + " more)";
}

QaFinder::Result failure(std::string message) {
    return {nullptr, std::move(message)};
}

}  // namespace

std::vector<Component*> QaFinder::liveComponents() const {
    std::vector<Component*> out;
    for (engine::Scene* s : scenes(host_))
        for (Component* c : s->componentsInTreeOrder())
            if (c->created() && !c->element().destroyed()) out.push_back(c);
    return out;
}

// Starts at the children of each root, so the root elements themselves are never in the result and
// cannot be found by name.
std::vector<Element*> QaFinder::allElements() const {
    std::vector<Element*> out;
    for (engine::Scene* s : scenes(host_))
        for (const auto& top : s->root().children()) collect(*top, out);
    return out;
}

std::vector<Element*> QaFinder::handlerElements(const std::string& component,
                                                const std::string& handler) const {
    std::vector<Element*> out;
    for (Element* e : allElements()) {
        const engine::Button* b = e->buttonPart();
        if (b && b->handlerComponent == component && b->handlerName == handler &&
            visiblePressable(*e))
            out.push_back(e);
    }
    return out;
}

// Unlike handlerElements, this skips the visibility test, so a script can tell a handler that is
// merely out of reach from one that no button has.
bool QaFinder::anyButtonRuns(const std::string& component, const std::string& handler) const {
    for (Element* e : allElements())
        if (const engine::Button* b = e->buttonPart();
            b && b->handlerComponent == component && b->handlerName == handler)
            return true;
    return false;
}

// Climbs from the element itself and stops at the nearest one switched off. When none is, it
// returns the element's own path, so call it only for an element that is not active in the tree.
std::string QaFinder::hiddenBy(const Element& e) {
    for (const Element* at = &e; at; at = at->parent())
        if (!at->activeSelf()) return at->path();
    return e.path();
}

// Works backwards from find: it goes through the bound fields and pressable buttons once and files
// each address under its element. An element bound to several fields collects several addresses.
QaFinder::AddressIndex QaFinder::addressIndex() const {
    AddressIndex index;
    for (Component* c : liveComponents()) {
        std::string type(c->typeName());
        for (const engine::FieldRef& f : c->fields()) {
            // The field holds a pointer to the component's own element pointer, so both levels are
            // tested: the first is null for a list field, the second for a field bound to nothing.
            if (f.single && *f.single) index[*f.single].push_back(type + "." + f.name);
            if (f.list)
                for (size_t i = 0; i < f.list->size(); ++i)
                    if (Element* e = (*f.list)[i])
                        index[e].push_back(type + "." + f.name + "[" + std::to_string(i) + "]");
        }
    }
    // Handler addresses: count the visible pressable elements per handler in tree order.
    std::vector<Element*> pressable;
    for (Element* e : allElements())
        if (const engine::Button* b = e->buttonPart();
            b && !b->handlerComponent.empty() && visiblePressable(*e))
            pressable.push_back(e);
    // Grouping needs a pass of its own, because whether an address carries an index depends on how
    // many buttons share the handler, which is known only after all of them are seen.
    std::map<std::string, std::vector<Element*>> byHandler;
    for (Element* e : pressable)
        byHandler[e->buttonPart()->handlerComponent + "." + e->buttonPart()->handlerName].push_back(
            e);
    for (Element* e : pressable) {
        std::string key = e->buttonPart()->handlerComponent + "." + e->buttonPart()->handlerName;
        const auto& group = byHandler[key];
        // A lone button gets "@Shop.Buy"; with three, they get "@Shop.Buy[0]" to "@Shop.Buy[2]".
        // findHandler refuses the bare form when several match, so the index has to be written
        // here.
        if (group.size() == 1) {
            index[e].push_back("@" + key);
        } else {
            size_t i =
                static_cast<size_t>(std::find(group.begin(), group.end(), e) - group.begin());
            index[e].push_back("@" + key + "[" + std::to_string(i) + "]");
        }
    }
    return index;
}

bool QaFinder::takesPresses(const Element& e) {
    return e.buttonPart() || e.receivesPointer || e.textInputPart();
}

// The checks run from the most specific reason to the least: hidden, scrolled away, off the
// screen, then covered. A hidden target would otherwise be reported as covered by whatever lies at
// that point.
QaFinder::Result QaFinder::pressTarget(Element& target, engine::Vec2 p, const std::string& name,
                                       const std::string& action) const {
    char at[64];
    std::snprintf(at, sizeof at, "(%.2f, %.2f)", p.x, p.y);
    std::string cannot = "cannot " + action + " " + name + ": ";
    if (!target.activeInTree())
        return failure(cannot + "it is hidden (" + hiddenBy(target) + " is inactive)");
    // A list's clip hides what it has scrolled away, and a finger cannot reach it there.
    if (!engine::insideClips(target, p)) {
        // Lists can be nested, so this climbs past the clips that do contain p and names the first
        // that cuts it off. If the inner list shows the point and the outer one does not, the
        // outer one is reported.
        const engine::Element* list = target.clippedBy;
        while (list && list->screenRect.contains(p)) list = list->clippedBy;
        return failure(cannot + "it is scrolled out of view in " +
                       (list ? list->path() : std::string("its list")) + " (reveal " + name +
                       " first)");
    }
    // The far edges are outside: on a screen 1080 wide, x = 1079.5 passes and x = 1080 fails.
    engine::Vec2 screen = host_.screenSize();
    if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y)
        return failure(cannot + at + " is off the screen");
    Element* hit = host_.hitTest(p);
    if (hit == &target) return {hit, {}};
    // A finger on a button's label presses the button.
    bool inside = false;
    // Looks for the hit element among the target's ancestors. With no hit at all the loop runs to
    // the root and inside stays false.
    for (const Element* up = target.parent(); up && !inside; up = up->parent()) inside = up == hit;
    // An ancestor's hit counts only for a target that takes no presses, such as a label. If the
    // target has its own button and its parent gets the press, the wrong handler would run, so
    // that falls through to the failure below.
    if (hit && inside && !takesPresses(target)) return {hit, {}};
    if (!hit)
        return failure(cannot + "nothing takes a press at " + at + " (" + target.path() +
                       " has no button and is in no button)");
    return failure(cannot + hit->path() + " is on top at " + at + " and would take the press");
}

QaFinder::Result QaFinder::find(const QaAddress& a) const {
    switch (a.form) {
        case QaAddress::Form::Field:
            return findField(a);
        case QaAddress::Form::Handler:
            return findHandler(a);
        case QaAddress::Form::Path:
            return findPath(a);
        case QaAddress::Form::Name:
            return findName(a);
    }
    return failure("unknown address form");
}

// Requires exactly one live component of the type, then searches its fields by name. Each way to
// miss has its own message, because a script's author sees only that text.
QaFinder::Result QaFinder::findField(const QaAddress& a) const {
    std::vector<Component*> live = liveComponents();
    std::vector<Component*> matching;
    std::set<std::string> types;
    for (Component* c : live) {
        types.insert(std::string(c->typeName()));
        if (c->typeName() == a.component) matching.push_back(c);
    }
    if (matching.empty()) {
        // An element may itself be called "A.b".
        if (!a.index) {
            // Tried only without an index, since a plain name cannot carry one. If it fails too,
            // its message is dropped and the one about the missing component is reported.
            Result byName = findName(a);
            if (byName.element) return byName;
        }
        std::vector<std::string> typeList(types.begin(), types.end());
        return failure("no live component " + a.component + " (for " + a.text + ")" +
                       didYouMean(a.component, typeList) +
                       "; live components: " + listOf(typeList));
    }
    // Picking the first of several would make the script depend on tree order, so this fails and
    // lists where the components sit.
    if (matching.size() > 1) {
        std::vector<std::string> paths;
        for (Component* c : matching) paths.push_back(c->element().path());
        return failure(std::to_string(matching.size()) + " live " + a.component +
                       " components (on " + listOf(paths) + "); " + a.text +
                       " is ambiguous: address the element by its path");
    }
    Component& c = *matching.front();
    std::vector<std::string> names;
    for (const engine::FieldRef& f : c.fields()) {
        // Names are gathered during the search. The list is complete only when no field matched,
        // which is the one case that prints it.
        names.push_back(f.name);
        if (f.name != a.member) continue;
        std::string field = a.component + "." + a.member;
        if (f.single) {
            if (a.index)
                return failure(field + " is a single element, not a list: drop the [" +
                               std::to_string(*a.index) + "]");
            Element* e = *f.single;
            if (!e) return failure(field + " is not bound to an element (null)");
            if (e->destroyed()) return failure(field + " points at a destroyed element");
            return {e, {}};
        }
        // A field that is not single is read as a list without a further test, so a FieldRef has
        // to carry one or the other.
        size_t n = f.list->size();
        if (!a.index)
            return failure(field + " is a list of " + std::to_string(n) +
                           " elements: address one as " + field + "[i], i from 0");
        // With 3 elements, index 3 fails and the message offers 0..2. An empty list gets no range,
        // as n - 1 would wrap around.
        if (*a.index >= n)
            return failure(a.text + " is out of range: " + field + " has " + std::to_string(n) +
                           " elements" + (n ? " (0.." + std::to_string(n - 1) + ")" : ""));
        Element* e = (*f.list)[*a.index];
        if (!e) return failure(a.text + " is not bound to an element (null)");
        if (e->destroyed()) return failure(a.text + " points at a destroyed element");
        return {e, {}};
    }
    return failure(a.component + " has no field " + inQuotes(a.member) +
                   didYouMean(a.member, names) + "; its element fields: " + listOf(names));
}

// Considers the visible pressable buttons first. Only when there are none does it walk all
// elements again to explain the failure, from the nearest miss to the widest: a button out of
// reach, another handler of the component, another component.
QaFinder::Result QaFinder::findHandler(const QaAddress& a) const {
    std::string handler = a.component + "." + a.member;
    std::vector<Element*> matches = handlerElements(a.component, a.member);
    if (!matches.empty()) {
        if (!a.index && matches.size() > 1) {
            std::vector<std::string> paths;
            for (Element* e : matches) paths.push_back(e->path());
            return failure(std::to_string(matches.size()) + " visible pressable elements run " +
                           handler + ": pick one as @" + handler + "[0].." + "[" +
                           std::to_string(matches.size() - 1) + "] (" + listOf(paths) + ")");
        }
        // A missing index gets here only with a single match, so 0 is that match. "@A.B[0]" is
        // therefore accepted for a lone button too.
        size_t i = a.index.value_or(0);
        if (i < matches.size()) return {matches[i], {}};
        return failure(a.text + " is out of range: " + std::to_string(matches.size()) +
                       " visible pressable element" + (matches.size() == 1 ? "" : "s") + " run " +
                       handler);
    }
    // Nothing reachable: say what exists and why it does not count.
    std::vector<std::string> unreachable;
    // Sets, because many buttons may share a handler; the messages then show each name once and in
    // sorted order.
    std::set<std::string> handlersOfComponent;
    std::set<std::string> componentsWithHandlers;
    for (Element* e : allElements()) {
        const engine::Button* b = e->buttonPart();
        if (!b || b->handlerComponent.empty()) continue;
        componentsWithHandlers.insert(b->handlerComponent);
        if (b->handlerComponent != a.component) continue;
        handlersOfComponent.insert(b->handlerName);
        // From here the button has the wanted handler yet was not a match. allElements leaves out
        // destroyed elements, so if it is active in the tree the reason must be that it is not
        // pressable.
        if (b->handlerName != a.member) continue;
        if (!e->activeInTree())
            unreachable.push_back(e->path() + " (hidden: " + hiddenBy(*e) + " is inactive)");
        else
            unreachable.push_back(e->path() + " (not pressable)");
    }
    if (!unreachable.empty())
        return failure("no visible pressable element runs " + handler +
                       "; buttons with that handler: " + listOf(unreachable));
    if (!handlersOfComponent.empty()) {
        std::vector<std::string> names(handlersOfComponent.begin(), handlersOfComponent.end());
        return failure("no button runs " + handler + didYouMean(a.member, names) + "; " +
                       a.component + "'s handlers: " + listOf(names));
    }
    std::vector<std::string> comps(componentsWithHandlers.begin(), componentsWithHandlers.end());
    return failure("no button runs a handler of " + a.component + didYouMean(a.component, comps) +
                   "; components with handlers: " + listOf(comps));
}

// The host's own lookup decides. The rest runs only on failure and works out how far the path
// could be followed.
QaFinder::Result QaFinder::findPath(const QaAddress& a) const {
    if (Element* e = host_.find(a.text); e && !e->destroyed()) return {e, {}};
    std::vector<std::string> parts;
    // Cuts the text at its slashes. "A/B" gives "A" at 0 and "B" at 2; the position then becomes
    // 4, past the size of 3, and the loop ends.
    for (size_t at = 0; at <= a.text.size();) {
        size_t slash = a.text.find('/', at);
        if (slash == std::string::npos) slash = a.text.size();
        parts.push_back(a.text.substr(at, slash - at));
        at = slash + 1;
    }
    // Find where the path goes wrong, from every root Host::find starts at; keep the deepest.
    const Element* bestParent = nullptr;
    size_t bestDepth = 0;
    for (engine::Scene* s : scenes(host_)) {
        for (Element* start : {&s->root(), &s->canvas(), &s->world()}) {
            Element* at = start;
            size_t depth = 0;
            while (depth < parts.size()) {
                Element* next = at->find(parts[depth]);
                if (!next) break;
                at = next;
                ++depth;
            }
            // Only a strictly deeper walk replaces the best, so on a tie the earlier start wins.
            // The first start is taken even at depth 0, so bestParent is set once the loops end.
            if (!bestParent || depth > bestDepth) {
                bestParent = at;
                bestDepth = depth;
            }
        }
    }
    std::vector<std::string> children;
    for (const auto& c : bestParent->children())
        if (!c->destroyed()) children.push_back(c->name());
    std::string where =
        bestParent->path().empty() ? "the scene root" : inQuotes(bestParent->path());
    return failure("no element at path " + inQuotes(a.text) + ": " + where + " has no child " +
                   inQuotes(parts[bestDepth]) + didYouMean(parts[bestDepth], children) +
                   " (its children: " + listOf(children) + ")");
}

// A name resolves only if exactly one element has it, hidden ones included. With several, the
// paths are listed so that one can be copied into the script.
QaFinder::Result QaFinder::findName(const QaAddress& a) const {
    std::vector<Element*> matches;
    std::vector<std::string> names;
    for (Element* e : allElements()) {
        names.push_back(e->name());
        if (e->name() == a.text) matches.push_back(e);
    }
    if (matches.size() == 1) return {matches.front(), {}};
    if (matches.size() > 1) {
        std::vector<std::string> paths;
        for (Element* e : matches) paths.push_back(e->path());
        return failure("the name " + inQuotes(a.text) + " is not unique (" + listOf(paths) +
                       "): use a path");
    }
    // Checked only after no element has the name, so an element named like a component still
    // resolves. This catches a script that left off the field.
    for (Component* c : liveComponents())
        if (c->typeName() == a.text)
            return failure("no element named " + inQuotes(a.text) + "; " + a.text +
                           " is a component: address its element fields as " + a.text + ".field");
    // unique drops only neighbours that are equal, hence the sort. Without it, one name repeated
    // over many list rows could fill the five suggestions.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    auto near = closeMatches(a.text, names, 5);
    return failure("no element named " + inQuotes(a.text) + " in scene " +
                   inQuotes(host_.sceneName()) + " or the kept elements" +
                   (near.empty() ? "" : "; similar names: " + joinList(near)));
}

}  // namespace bellacove::game::qa
