#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

/// The largest box of that shape in the middle of a window, on whole pixels. Bars fill the rest.
inline Rect letterbox(Size shape, Size window) {
    const float scale = std::min(window.width / shape.width, window.height / shape.height);
    const Size size{std::max(1.0f, std::round(shape.width * scale)), std::max(1.0f, std::round(shape.height * scale))};
    return Rect::of(size, {std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)});
}

}  // namespace engine
