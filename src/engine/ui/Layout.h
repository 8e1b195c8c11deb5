#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A box that holds other nodes, such as a page of a page view. It is anchored at its bottom left and takes no touch.
class Layout : public Creatable<Layout, Node> {
public:
    explicit Layout(Size size = {}) { setContentSize(size); }
};

}  // namespace engine
