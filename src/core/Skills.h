#pragma once

#include <array>

namespace zivrel {

/// Values of `SKILL_INFO::type`.
inline constexpr int SKILL_TYPE_GAUGE_UP = 1;
inline constexpr int SKILL_TYPE_SPEED_DOWN = 2;
inline constexpr int SKILL_TYPE_POINT_UP = 3;
inline constexpr int SKILL_TYPE_FUKAI_DOWN = 4;

// The strength of each type, at index `SKILL_INFO::level` - 1.

/// Added to the scale of the hit-bar's bits.
inline constexpr std::array SKILL_GAUGE_UP{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};

/// Taken off the arrow's speed level.
inline constexpr std::array SKILL_SPEED_DOWN{1, 2, 3, 4};

/// Factor on the points of a win.
inline constexpr std::array SKILL_POINT_UP{1.2f, 1.5f, 2.0f};

/// Discomfort slots emptied.
inline constexpr std::array SKILL_FUKAI_DOWN{1, 2};

}  // namespace zivrel
