#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// A tree laid out flat, back to front: the one order that drawing, touches and tools all go by.
/// It is a snapshot, good until the tree changes.
class DrawOrder {
public:
    enum class Hidden { Skip, Include };

    struct Entry {
        Node* node;
        Placement placement;

        /// Steps from the root.
        int depth;
    };

    /// `outside` is what the root inherits.
    DrawOrder(Node& root, const Placement& outside, Hidden hidden = Hidden::Skip);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    void visit(Node& node, const Placement& outside, int depth);

    Hidden hidden_;
    bool hasGlobalZ_ = false;
    std::vector<Entry> entries_;
};

void drawTree(Node& root, const Placement& outside, DrawList& list);

}  // namespace engine
