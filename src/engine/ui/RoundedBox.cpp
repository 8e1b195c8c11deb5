#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Corners are painted this much finer than they are shown, to stay smooth on a dense display.
constexpr int kPixelsPerPoint = 2;

/// The straight part between two corners, in points.
constexpr int kMiddle = 2;

Image paintRoundedSquare(int side, float radius) {
    Image image{side, side};
    const auto beyondMiddle = [&](int at) { return std::max({radius - at - 0.5f, at + 0.5f - side + radius, 0.0f}); };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float inside = radius + 0.5f - std::hypot(beyondMiddle(x), beyondMiddle(y));
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0f, 1.0f));
            image.pixels.push_back({alpha, alpha, alpha, alpha});
        }
    }
    return image;
}

/// A white square with round corners.
SpriteFrame* roundedSquare(int radius) {
    const int side = 2 * radius + kMiddle;
    return SpriteFrame::create("", Texture::create(side, side, [=] {
                                   return paintRoundedSquare(side * kPixelsPerPoint, radius * kPixelsPerPoint);
                               }));
}

}  // namespace

RoundedBox::RoundedBox(Size size, int radius, Color color)
    : Creatable(roundedSquare(radius), Rect::of({kMiddle, kMiddle}, Vec2(radius, radius))) {
    setContentSize(size);
    setColor(color);
    setOpacity(color.a);
}

}  // namespace engine
