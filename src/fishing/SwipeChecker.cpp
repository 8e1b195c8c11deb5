/*
 * Holds the start of one swipe and, at its end, turns the two points and times into distance,
 * angle and speed for the listener. A start time above zero marks a swipe under way.
 */
#include "fishing/SwipeChecker.h"

#include "toolkit/QJUtil.h"

namespace zivrel {

void SwipeChecker::setSwipeStart(Vec2 pos) {
    if (isUnderWay()) return;
    startPos_ = pos;
    startTime_ = QJUtil::getNowTimeMicroSec();
    logDebug("SwipeChecker::setSwipeStart:sec[{:f}]", startTime_);
}

void SwipeChecker::setSwipeEnd(Vec2 pos) {
    if (!isUnderWay()) return;
    // The listener runs before the reset, so a start made from inside it is ignored.
    checkParam(startTime_, QJUtil::getNowTimeMicroSec(), startPos_, pos);
    cancelSwipe();
}

void SwipeChecker::cancelSwipe() {
    startPos_ = {};
    startTime_ = 0;
}

void SwipeChecker::checkParam(double startTime, double endTime, Vec2 start, Vec2 end) const {
    if (!swipeListener_) return;
    // An end at exactly (0, 0) counts as no position and is reported as zeros.
    if (startTime == 0 || endTime == 0 || end == Vec2{}) return swipeListener_(0, 0, 0);

    const float distance = QJUtil::getDistancePoint(start, end);
    const double seconds = endTime - startTime;
    swipeListener_(distance, QJUtil::getAnglePoint(start, end), seconds > 0 ? distance / seconds : 0);
}

}  // namespace zivrel
