/*
 * Turns the running scene into a flat list of node views and picks from it with composable
 * predicates. A search goes through findAll, which takes a fresh list from visibleNodes, drops
 * what is out of sight and asks the query about the rest; findFront and listScreen build on it.
 * Queries hold their arguments by value, so they can be kept across frames. Views cannot, since
 * className and isInSight follow the raw node pointer.
 */
#include "driver/Screen.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/backend/CHandle.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"

namespace zivrel::driver {

using namespace engine;

namespace {

// The template arguments are cut first, as they may hold colons of their own: "a::Pop<b::C>"
// becomes "a::Pop", then "Pop". A name without a colon stays whole, because npos + 1 wraps to 0.
std::string unqualifiedName(const std::type_info& type) {
    const CHandle<char, std::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    std::string name = demangled ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

NodeView viewOf(Node& node, const Transform& toScreen, const Rect& clip, int depth) {
    return {node.describe(), &node, depth, toScreen.bounds(Rect::of(node.getContentSize())), clip};
}

}  // namespace

std::string NodeView::className() const {
    static std::unordered_map<std::type_index, std::string> known;
    // An empty entry marks a class not met before, so each is demangled just once.
    std::string& name = known[typeid(*node)];
    if (name.empty()) name = unqualifiedName(typeid(*node));
    return name;
}

bool NodeView::isInSight() const {
    // A node without a size is a mere holder of others, and so is in sight wherever it stands.
    return node->getContentSize() == Size{} || !box.intersection(clip).isEmpty();
}

Vec2 NodeView::center() const {
    return box.isEmpty() ? box.center() : box.intersection(clip).center();
}

std::vector<NodeView> visibleNodes() {
    std::vector<NodeView> views;
    Scene* scene = director().getRunningScene();
    if (!scene) return views;
    for (const auto& [node, placement, depth] : DrawOrder(*scene, {.clip = Rect::of(director().getVisibleSize())})) {
        views.push_back(viewOf(*node, placement.transform, placement.clip, depth));
    }
    return views;
}

Query anyNode() {
    return {"any node", [](const NodeView&) { return true; }};
}

Query withPicture(std::string name) {
    // fnmatch returns 0 on a match. A node without a picture fails even "*", and square brackets
    // in the name are special too.
    return {format("picture \"{}\"", name), [name](const NodeView& view) {
                return view.picture && !::fnmatch(name.c_str(), view.picture->c_str(), 0);
            }};
}

Query withText(std::string text) {
    return {format("text \"{}\"", text), [text](const NodeView& view) { return view.text == text; }};
}

Query withTextContaining(std::string part) {
    return {format("text containing \"{}\"", part),
            [part](const NodeView& view) { return view.text && view.text->find(part) != std::string::npos; }};
}

Query withTag(int tag) {
    return {format("tag {}", tag), [tag](const NodeView& view) { return view.node->getTag() == tag; }};
}

Query ofClass(std::string name) {
    return {format("class {}", name), [name](const NodeView& view) { return view.className() == name; }};
}

Query enabled(bool isEnabled) {
    return {isEnabled ? "enabled" : "disabled",
            [isEnabled](const NodeView& view) { return view.enabled == isEnabled; }};
}

Query within(Query ancestor) {
    return {format("within ({})", ancestor.wording), [ancestor](const NodeView& view) {
                // The walk starts at the parent, so a node is not within itself. From a view at
                // depth 3, the parent is tested at depth 2 and the next one at 1. Ancestors are
                // given the view's clip, not their own.
                int depth = view.depth;
                for (Node* node = view.node->getParent(); node; node = node->getParent()) {
                    if (ancestor.matches(viewOf(*node, node->getWorldTransform(), view.clip, --depth))) return true;
                }
                return false;
            }};
}

Query operator&&(Query first, Query second) {
    return {format("{}, {}", first.wording, second.wording),
            [first, second](const NodeView& view) { return first.matches(view) && second.matches(view); }};
}

std::vector<NodeView> findAll(const Query& query) {
    std::vector<NodeView> views = visibleNodes();
    std::erase_if(views, [&](const NodeView& view) { return !view.isInSight() || !query.matches(view); });
    return views;
}

std::optional<NodeView> findFront(const Query& query) {
    const std::vector<NodeView> views = findAll(query);
    // The list runs back to front, so the last match is the foremost.
    return views.empty() ? std::nullopt : std::optional(views.back());
}

std::string listScreen() {
    std::string list;
    for (const NodeView& view : findAll(anyNode())) {
        const std::string name = view.className();
        // Subclasses report their own names, so this leaves out just the bare holders.
        if (!view.picture && !view.text && (name == "Node" || name == "Layer")) continue;
        // The empty string padded to the depth makes the indent: two spaces at depth 2. The list
        // starts with a line break unless it is empty.
        list += format("\n{:{}}{} {}{}{} at ({:.0f}, {:.0f})", "", view.depth, name, view.picture.value_or(""),
                       view.text ? " \"" + *view.text + "\"" : "", view.enabled == false ? " disabled" : "",
                       view.center().x, view.center().y);
    }
    return list;
}

}  // namespace zivrel::driver
