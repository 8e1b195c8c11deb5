#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action that changes a node smoothly over a fixed time, and so can be eased.
class Tween {
public:
    /// Shows the change at a progress that runs from 0 to 1; an easing may overshoot.
    using Apply = std::function<void(float progress)>;

    /// Looks at the node when the tween's turn comes.
    using Begin = std::function<Apply(Node&)>;

    Tween(float seconds, Begin begin) : seconds_(seconds), begin_(std::move(begin)) {}

    Tween eased(std::function<float(float)> easing) const;
    operator Action() const;

private:
    float seconds_;
    Begin begin_;
};

}  // namespace engine
