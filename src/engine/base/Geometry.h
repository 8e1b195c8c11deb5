#pragma once

// Plane geometry in design points: x to the right, y upwards, angles in degrees clockwise.

namespace engine {

inline constexpr float kRadiansPerDegree = 0.017453292f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
};

/// Anchor points: where in its own box a node is held.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, from its bottom left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size, Vec2 origin = {}) { return {origin.x, origin.y, size.width, size.height}; }

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool covers(const Rect& other) const {
        return x <= other.x && y <= other.y && right() >= other.right() && top() >= other.top();
    }
    constexpr bool intersects(const Rect& other) const {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Transform rotation(float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the transformed rectangle.
    Rect bounds(const Rect& rect) const;

    /// A transform that flattens the plane has no inverse; it then sends every point out of any box's reach.
    Transform inverse() const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace engine
