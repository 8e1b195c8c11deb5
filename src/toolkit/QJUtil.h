#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace engine {
class RenderTarget;
}

namespace zivrel {

/// Small stateless helpers. Angles are degrees, positive clockwise, like a node's rotation.
class QJUtil {
public:
    /// Lower left, lower right, upper right, upper left.
    using Corners = std::array<Vec2, 4>;

    QJUtil() = delete;

    // Numbers and texts.

    /// -1234567 becomes "-1,234,567". The group size must be at least 1.
    static std::string convertCommaSeparatedNumber(int value, int groupSize = 3);
    static std::string convertCommaSeparatedNumberLongLong(long long value, int groupSize = 3);

    /// 123456789 becomes "1億2345万6789". A unit is used only above it, not at it; a negative value has no digits.
    static std::string formatMoneyYenText(long long value, bool withYen);

    /// The characters of a UTF-8 text.
    static std::vector<std::string> separateString(const std::string& text);
    static int getStringLength(const std::string& text);

    /// The number that the text starts with: 0 when there is none, the type's limit when it is too large.
    static int stoi(const std::string& text);
    static long stol(const std::string& text);
    static long long stoll(const std::string& text);
    static float stof(const std::string& text);

    /// Searches from the start again after each replacement, at most as often as the text had bytes.
    static std::string replaceWordInString(std::string& text, const std::string& word, const std::string& replacement);

    /// Rounds half away from zero, to that many decimals.
    static float round_d(float value, int decimals);

    /// Rounds to a multiple of 10 to the power of `digits` - 1.
    static int round_n(int value, int digits);

    // Time, from the engine's clock.

    /// 3725 becomes "1:02:05".
    static std::string formatTime01(int seconds);

    /// The present date and time of day, in the zone of the engine's clock.
    static std::tm getNowTime();
    static long long getNowTimeSec();
    static double getNowTimeMicroSec();

    /// `getNowTime`'s date as yyyymmdd.
    static int getNowDateInt();

    // Points and lines.

    /// The direction from `b` to `a`; upwards is -90.
    static float getAnglePoint(Vec2 a, Vec2 b);
    static Vec2 getRotationPoint(Vec2 point, Vec2 center, float degrees);
    static float getDistancePoint(Vec2 a, Vec2 b);

    /// A step from `a` towards `b`, measured along the axis on which they differ more. Gives (0, 0) when they differ
    /// equally on both, or by no more than the step.
    static Vec2 getPointBetweenTwoPoints(Vec2 a, Vec2 b, float step);

    /// The point `distance` beyond `b` on the ray from `a`; (0, 0) for a distance below 1 or when there is no ray.
    static Vec2 getDivideExternally(Vec2 a, Vec2 b, float distance);

    /// Twice the signed area of the triangle: positive when the points turn anticlockwise.
    static int judgeLineSide(Vec2 p0, Vec2 p1, Vec2 p2);
    static float getLineYFromX(float x, Vec2 a, Vec2 b);

    /// Whether the segments p1-p2 and q1-q2 touch or cross.
    static bool checkLineIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2);

    // Boxes. Rotated boxes collide only where their edges cross; a maximum distance of 0 means any.

    static Corners getVertexIntRect(const Rect& rect);
    static Corners getVertexIntSprite(const Node* sprite);
    static bool containsPointWithRotation(const Rect& rect, Vec2 point, Vec2 center, float degrees);
    static bool collidingWithRotationRect(const Rect& a, float degreesA, Vec2 centerA, const Rect& b, float degreesB,
                                          Vec2 centerB, float maxDistance);
    static bool collidingWithRotation(const Node* a, const Node* b, float maxDistance);

    // Sprites.

    /// One of a family of pictures: "walk" and 2 give "walk02.png".
    static std::string numberedPicture(std::string_view base, int number);

    /// A sheet's frame brings its own size; an image file is shown in the size that the sprite already has.
    static void replaceSprite(Sprite* sprite, const std::string& picture);

    /// The hit box in the parent's coordinates, grown or shrunk about the anchor. Rotation is ignored.
    static Rect getRectWithSprite(const Node* sprite, float factorX = 1, float factorY = 1);

    /// Whether two sprites of one parent overlap: their boxes, or with `pixelTest` the red of `a` and the green of `b`.
    static bool collidingIsTransparent(Sprite* a, Sprite* b, bool pixelTest);

    /// Despite its name: true when the sprite has a drawn pixel at that point of the screen.
    static bool pointIsTransparent(Sprite* sprite, Vec2 point);

    /// That part of the running scene as an offscreen image. No file is written and the name is not used.
    static std::unique_ptr<RenderTarget> saveScreenShotRect(const std::string& name, const Rect& rect);
};

}  // namespace zivrel
