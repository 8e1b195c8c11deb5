/*
 * Sets up a layer with a centred anchor and the size that the director reports as visible.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchorPoint(anchor::kCenter);
    Node::setContentSize(visibleSize());
}

Size visibleSize() {
    return director().getVisibleSize();
}

}  // namespace engine
