#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::rotation(float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return Rect::of(size, apply(rect.center()) - size.center());
}

Transform Transform::inverse() const {
    constexpr float kNowhere = -1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
