/*
 * Counts whole intervals of clock time since a start second kept in the key-value store, and
 * reports them to two listeners. initTimer comes first, because its number forms the store key;
 * setTimer then reads the start once and schedules checkTime. Saving writes only the store, so a
 * running count moves to the new start only when setTimer runs again.
 */
#include "toolkit/QJTimeRecovery.h"

#include <algorithm>
#include <limits>

#include "engine/base/Saturate.h"
#include "engine/io/KeyValueStore.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr float kCheckInterval = 1.0f;

}  // namespace

void QJTimeRecovery::initTimer(int timerId) {
    enterStage();
    timerId_ = timerId;
}

bool QJTimeRecovery::isInitialize() const {
    const long long time = loadTimeDB();
    logDebug("QJTimeRecovery::isInitialize: time=[{}]", time);
    return time > 0;
}

void QJTimeRecovery::setTimer(int intervalSeconds, bool seedFlag, bool checkNow) {
    // The interval is used as a divisor, so 0 or less becomes 1.
    interval_ = std::max(intervalSeconds, 1);
    startTime_ = loadTimeDB();
    reportedCount_ = 0;
    lastRemainSec_ = seedFlag ? 0 : saturate(startTime_);
    if (checkNow) checkTime();
    schedule(&QJTimeRecovery::checkTime, kCheckInterval);
}

void QJTimeRecovery::stopTimer() {
    logDebug("Timer停止:NO[{}]", timerId_);
    unschedule(&QJTimeRecovery::checkTime);
}

int QJTimeRecovery::getRemainSec() const {
    // For a start not in the future this runs from the full interval down to 1: with intervals of
    // 300, 750 elapsed give 150, and 600 give 300, not 0.
    return saturate(interval_ - elapsed() % interval_);
}

long long QJTimeRecovery::getBackEventSec() const {
    // Start 1000, interval 300 and 750 elapsed give 1600; saving that instead of the present time
    // keeps the 150 seconds already run.
    return startTime_ + elapsed() / interval_ * interval_;
}

void QJTimeRecovery::saveTimeDB(long long time) const {
    logDebug("save timer ID=[{}]", storeKey());
    keyValueStore().setInteger(storeKey(), time);
    keyValueStore().flush();
}

long long QJTimeRecovery::loadTimeDB() const {
    logDebug("load timer ID=[{}]", storeKey());
    const long long time = keyValueStore().getInteger(storeKey());
    logDebug("LoadTime:[{}] ID=[{}]", time, storeKey());
    return time;
}

long long QJTimeRecovery::getNowTime() {
    return QJUtil::getNowTimeSec();
}

void QJTimeRecovery::checkTime() {
    const long long passed = elapsed() / interval_;
    const int remain = getRemainSec();
    if (std::exchange(lastRemainSec_, remain) != remain && countListener_) countListener_(this, remain);
    // Only a rise is reported, so a clock set back repeats nothing.
    if (passed > reportedCount_) {
        const int newly = saturate(passed - std::exchange(reportedCount_, passed));
        if (eventListener_) eventListener_(this, newly);
    }
}

// Held at the limits: a stored start may be anything.
long long QJTimeRecovery::elapsed() const {
    long long difference = 0;
    if (__builtin_sub_overflow(getNowTime(), startTime_, &difference)) {
        return startTime_ < 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    }
    return difference;
}

std::string QJTimeRecovery::storeKey() const {
    return format("TimeNo{}", timerId_);
}

}  // namespace zivrel
