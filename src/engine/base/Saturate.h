#pragma once

#include <algorithm>
#include <limits>

namespace engine {

/// The value in a narrower type, held at that type's limits. An integer loses its fraction.
template <class Number = int>
Number saturate(double value) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace engine
