#pragma once

namespace engine {

class DrawList;
class Node;

/// How one scene gives way to the next.
struct Transition {
    enum class Effect { None, Fade, SlideInFromRight, SlideInFromLeft, TurnOffTiles };

    Effect effect = Effect::None;
    float seconds = 0;

    /// Draws the two scenes at a progress from 0 to 1.
    void draw(Node& outgoing, Node& incoming, float progress, DrawList& list) const;
};

}  // namespace engine
