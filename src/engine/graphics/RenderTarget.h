#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace engine {

class Node;

/// An offscreen image that starts clear, one pixel a point.
class RenderTarget {
public:
    /// `area` is the part of the plane that the image shows.
    explicit RenderTarget(const Rect& area);

    /// Draws the node and its children as they stand in the node's parent.
    void draw(Node& node, ColorMask mask = {});

    Image readPixels() const;

private:
    Vec2 origin_;
    DrawList list_;
};

}  // namespace engine
