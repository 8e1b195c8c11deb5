#pragma once

#include <functional>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Measures one swipe at a time, from where and when the finger went down and came up. It applies no threshold.
class SwipeChecker : public Creatable<SwipeChecker, Layer> {
public:
    /// The angle is 0 for a swipe to the left, 90 upwards, -90 downwards and -180 to the right. The speed is in points
    /// a second.
    using SwipeListener = std::function<void(float distance, float angle, double speed)>;

    void addSwipeStatusEventListener(SwipeListener listener) { swipeListener_ = std::move(listener); }

    /// A second start during a swipe and an end without a start are ignored.
    void setSwipeStart(Vec2 pos);
    void setSwipeMove(Vec2) {}
    void setSwipeEnd(Vec2 pos);

    /// Forgets the swipe under way without reporting it.
    void cancelSwipe();

private:
    bool isUnderWay() const { return startTime_ > 0; }
    void checkParam(double startTime, double endTime, Vec2 start, Vec2 end) const;

    Vec2 startPos_;
    double startTime_ = 0;
    SwipeListener swipeListener_;
};

}  // namespace zivrel
