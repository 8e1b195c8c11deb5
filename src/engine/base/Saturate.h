#pragma once

#include <algorithm>
#include <limits>

namespace engine {

/// The value in a narrower type, held at that type's limits. An integer loses its fraction.
template <class Number = int>
Number saturate(double value) {
    using Limits = std::numeric_limits<Number>;
    // Compared rather than clamped: the largest 64-bit integer rounds up to a double that it can't hold.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::lowest())) return Limits::lowest();
    return static_cast<Number>(value);
}

}  // namespace engine
