#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, not premultiplied. A tint ignores the opacity.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
    constexpr bool operator==(const Color&) const = default;

    /// Channel by channel, 255 counting as 1.
    constexpr Color operator*(Color other) const {
        constexpr auto scale = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
    }
};

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kGray{166, 166, 166};
}  // namespace color

}  // namespace engine
