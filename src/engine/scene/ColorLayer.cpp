/*
 * Takes a layer's tint and opacity from one colour and draws a rectangle of its content size.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/graphics/DrawList.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Placement& at) {
    list.addRect(at, Rect::of(getContentSize()));
}

}  // namespace engine
