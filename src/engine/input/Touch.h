#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// The one finger, in screen coordinates from the bottom left.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    /// When this happened, in the steady clock's seconds.
    double time = 0;

    Vec2 delta() const { return location - previous; }
    Vec2 travel() const { return location - start; }
};

/// A touch is offered front to back until a listener that swallows claims it. Whoever claims it gets its moves and
/// exactly one of its two ends, unless the listener or its node is removed first. Only `onBegan` must be set.
struct TouchListener {
    /// True claims the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    bool swallows = true;

    /// For views that scroll: the touch is offered to this listener even when a node inside its own has swallowed
    /// it, and `TouchDispatcher::cancelPresses` passes it over.
    bool scrolls = false;

    /// A view that scrolls behind this listener's node and treats that node as one inside itself.
    const Node* floatsOver = nullptr;
};

}  // namespace engine
