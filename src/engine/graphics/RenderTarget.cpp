/*
 * Gathers nodes in a draw list of its own, and makes pixels only when they are read.
 */
#include "engine/graphics/RenderTarget.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

RenderTarget::RenderTarget(const Rect& area) : origin_(area.origin()) {
    // Fractions are cut, so an area 10.7 wide gives 10 pixels.
    list_.reset({std::trunc(area.width), std::trunc(area.height)});
}

void RenderTarget::draw(Node& node, ColorMask mask) {
    list_.setColorMask(mask);
    drawTree(node, {.transform = Transform::translation(-origin_), .clip = list_.screen().clip}, list_);
}

Image RenderTarget::readPixels() const {
    // An area without a whole pixel gives an empty image without troubling the renderer.
    if (Rect::of(list_.size()).isEmpty()) return {};
    return Engine::current().backends().renderer->renderToImage(list_, {0, 0, 0, 0});
}

}  // namespace engine
