#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the visible size that is placed by its bottom left corner, and scales and turns about its centre.
class Layer : public Creatable<Layer, Node> {
public:
    Layer();
};

/// The root of a screen's tree.
class Scene : public Creatable<Scene, Layer> {};

/// The part of the design resolution that the screen shows; its origin is (0, 0).
Size visibleSize();

}  // namespace engine
