/*
 * Flattens a tree of nodes into a list from back to front, working out each node's transform,
 * colour and clip from those of its ancestors. Children with a negative z come before their
 * parent, the others after it.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>

namespace engine {

DrawOrder::DrawOrder(Node& root, const Placement& outside, Hidden hidden) : hidden_(hidden) {
    entries_.reserve(Object::aliveCount());  // No tree has more nodes than that.
    visit(root, outside, 0);
    // A stable sort keeps the tree's order among nodes of equal global z.
    if (hasGlobalZ_) std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry.node->globalZ_; });
}

void DrawOrder::visit(Node& node, const Placement& outside, int depth) {
    // Skips the whole subtree, not just this node.
    if (!node.visible_ && hidden_ == Hidden::Skip) return;
    hasGlobalZ_ |= node.globalZ_ != 0;

    const Placement own{outside.transform * node.getTransform(), outside.color * node.color_, outside.clip};
    Placement inside = own;
    inside.color =
        (node.cascadesColor_ ? own.color : color::kWhite).withAlpha(node.cascadesOpacity_ ? own.color.a : 255);
    // The clip applies to the children only; the node itself is drawn with the inherited one.
    if (node.clipsChildren_) inside.clip = own.clip.intersection(own.transform.bounds(Rect::of(node.size_)));

    auto child = node.children_.begin();
    // Relies on `children_` being sorted by z, as `Node::insertByZ` keeps it.
    for (; child != node.children_.end() && (*child)->z_ < 0; ++child) visit(**child, inside, depth + 1);
    entries_.push_back({&node, own, depth});
    for (; child != node.children_.end(); ++child) visit(**child, inside, depth + 1);
}

void drawTree(Node& root, const Placement& outside, DrawList& list) {
    for (const auto& entry : DrawOrder(root, outside)) entry.node->draw(list, entry.placement);
}

}  // namespace engine
