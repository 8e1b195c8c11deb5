// QJUtil's points, lines and boxes.

#include <algorithm>
#include <cmath>

#include "engine/base/Saturate.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

using Corners = QJUtil::Corners;

constexpr float kDegreesPerRadian = 57.29578f;

// Positive when `b` points anticlockwise of `a`, negative when clockwise, and 0 when they are
// parallel or one has no length.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The ends may come in either order, since the sizes are absolute: (5, 1) and (2, 3) give a box at
// (2, 1) of 3 by 2.
Rect boxAround(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

/// Whether `a` and `b` lie strictly on one side of the line through `from` and `to`.
bool onOneSide(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    // The product is positive only for two sides of equal sign. A point on the line makes it 0, so
    // segments that merely touch still count as meeting.
    return cross(to - from, a - from) * cross(to - from, b - from) > 0;
}

bool tooFar(Vec2 a, Vec2 b, float maxDistance) {
    return maxDistance > 0 && QJUtil::getDistancePoint(a, b) > maxDistance;
}

// Takes the corners by value, so the caller's array stays unturned.
Corners rotated(Corners corners, Vec2 center, float degrees) {
    for (Vec2& corner : corners) corner = QJUtil::getRotationPoint(corner, center, degrees);
    return corners;
}

int nextCorner(int corner) {
    // Corner 3 leads back to 0, which closes the box with its fourth edge.
    return (corner + 1) % 4;
}

/// The first corners of the first two edges that cross.
std::optional<std::pair<int, int>> findCrossing(const Corners& a, const Corners& b) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (QJUtil::checkLineIntersect(a[i], a[nextCorner(i)], b[j], b[nextCorner(j)])) return std::pair(i, j);
        }
    }
    return std::nullopt;
}

std::string text(Vec2 point) {
    return format("({:f}:{:f})", point.x, point.y);
}

std::string text(const Corners& corners) {
    return text(corners[0]) + text(corners[1]) + text(corners[2]) + text(corners[3]);
}

}  // namespace

float QJUtil::getAnglePoint(Vec2 a, Vec2 b) {
    // The minus turns atan2's anticlockwise angle into a node's clockwise one: from (0, 0) up to
    // (0, 10), atan2 gives 90 and the result is -90. Equal points give 0.
    return -std::atan2(a.y - b.y, a.x - b.x) * kDegreesPerRadian;
}

Vec2 QJUtil::getRotationPoint(Vec2 point, Vec2 center, float degrees) {
    // Negated because the formula below turns anticlockwise: (1, 0) about (0, 0) by 90 degrees
    // ends at (0, -1).
    const double radians = -(degrees * kRadiansPerDegree);
    const Vec2 arm = point - center;
    return {static_cast<float>(arm.x * std::cos(radians) - arm.y * std::sin(radians) + center.x),
            static_cast<float>(arm.x * std::sin(radians) + arm.y * std::cos(radians) + center.y)};
}

float QJUtil::getDistancePoint(Vec2 a, Vec2 b) {
    return (b - a).length();
}

Vec2 QJUtil::getPointBetweenTwoPoints(Vec2 a, Vec2 b, float step) {
    const Vec2 way = b - a;
    const float longer = std::max(std::abs(way.x), std::abs(way.y));
    if (std::abs(way.x) == std::abs(way.y) || longer <= std::abs(step)) return {};
    // The longer axis moves by exactly `step` and the other in proportion: from (0, 0) to (10, 4)
    // with step 5 gives (5, 2).
    return a + way / longer * step;
}

Vec2 QJUtil::getDivideExternally(Vec2 a, Vec2 b, float distance) {
    if (distance < 1 || a == b) return {};
    // The early return also keeps this from dividing by a length of 0. From (0, 0) through (3, 4),
    // distance 5 gives (6, 8).
    return b + (b - a) / getDistancePoint(a, b) * distance;
}

int QJUtil::judgeLineSide(Vec2 p0, Vec2 p1, Vec2 p2) {
    return saturate(cross(p1 - p0, p2 - p0));
}

float QJUtil::getLineYFromX(float x, Vec2 a, Vec2 b) {
    // Needs two different x values, as their difference is the divisor. The line runs on past both
    // points: (0, 0) and (10, 20) give 30 at x = 15.
    return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
}

bool QJUtil::checkLineIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    // The box test settles segments on one common line, where all cross products are 0: without it
    // (0, 0)-(1, 0) and (5, 0)-(6, 0) would count as touching.
    return boxAround(p1, p2).intersects(boxAround(q1, q2)) && !onOneSide(p1, p2, q1, q2) && !onOneSide(q1, q2, p1, p2);
}

Corners QJUtil::getVertexIntRect(const Rect& rect) {
    // The corners go round the box, because findCrossing takes neighbours in the array as edges;
    // another order would test diagonals.
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
}

Corners QJUtil::getVertexIntSprite(const Node* sprite) {
    return getVertexIntRect(getRectWithSprite(sprite));
}

bool QJUtil::containsPointWithRotation(const Rect& rect, Vec2 point, Vec2 center, float degrees) {
    // Turns the point back by the opposite angle instead of turning the box, so a plain upright
    // test is enough.
    return rect.contains(degrees == 0 ? point : getRotationPoint(point, center, -degrees));
}

bool QJUtil::collidingWithRotationRect(const Rect& a, float degreesA, Vec2 centerA, const Rect& b, float degreesB,
                                       Vec2 centerB, float maxDistance) {
    // Compares the lower left corners before any turning, whereas the node version below compares
    // positions.
    if (tooFar(a.origin(), b.origin(), maxDistance)) return false;
    if (degreesA == 0 && degreesB == 0) return a.intersects(b);
    return findCrossing(rotated(getVertexIntRect(a), centerA, degreesA),
                        rotated(getVertexIntRect(b), centerB, degreesB))
        .has_value();
}

bool QJUtil::collidingWithRotation(const Node* a, const Node* b, float maxDistance) {
    if (tooFar(a->getPosition(), b->getPosition(), maxDistance)) return false;
    // Two upright boxes are compared by area, so one lying wholly inside the other counts here.
    if (a->getRotation() == 0 && b->getRotation() == 0) return getRectWithSprite(a).intersects(getRectWithSprite(b));

    // Turned about the node's position, the point that its anchor sits on.
    const Corners first = rotated(getVertexIntSprite(a), a->getPosition(), a->getRotation());
    const Corners second = rotated(getVertexIntSprite(b), b->getPosition(), b->getRotation());
    const auto crossing = findCrossing(first, second);
    if (!crossing) {
        logDebug("線分交差なし:矩形A[{}]:矩形B[{}]", text(first), text(second));
        return false;
    }
    const auto [i, j] = *crossing;
    logDebug("線分交差あり:[線分A:{}-{}]:[線分B:{}-{}]", i, i + 1, j, j + 1);
    logDebug("{}-{}:{}-{}", text(first[i]), text(first[nextCorner(i)]), text(second[j]), text(second[nextCorner(j)]));
    return true;
}

}  // namespace zivrel
