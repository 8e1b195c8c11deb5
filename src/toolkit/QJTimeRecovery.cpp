#include "toolkit/QJTimeRecovery.h"

#include <algorithm>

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
    const int time = loadTimeDB();
    logDebug("QJTimeRecovery::isInitialize: time=[{}]", time);
    return time > 0;
}

void QJTimeRecovery::setTimer(int intervalSeconds, bool seedFlag, bool checkNow) {
    interval_ = std::max(intervalSeconds, 1);
    startTime_ = loadTimeDB();
    reportedCount_ = 0;
    lastRemainSec_ = seedFlag ? 0 : startTime_;
    if (checkNow) checkTime();
    schedule(&QJTimeRecovery::checkTime, kCheckInterval);
}

void QJTimeRecovery::stopTimer() {
    logDebug("Timer停止:NO[{}]", timerId_);
    unschedule(&QJTimeRecovery::checkTime);
}

int QJTimeRecovery::getRemainSec() const {
    return saturate(interval_ - elapsed() % interval_);
}

int QJTimeRecovery::getBackEventSec() const {
    return saturate(startTime_ + elapsed() / interval_ * interval_);
}

void QJTimeRecovery::saveTimeDB(int time) const {
    logDebug("save timer ID=[{}]", storeKey());
    keyValueStore().setInteger(storeKey(), time);
    keyValueStore().flush();
}

int QJTimeRecovery::loadTimeDB() const {
    logDebug("load timer ID=[{}]", storeKey());
    const int time = keyValueStore().getInteger(storeKey());
    logDebug("LoadTime:[{}] ID=[{}]", time, storeKey());
    return time;
}

int QJTimeRecovery::getNowTime() {
    return QJUtil::getNowTimeSec();
}

void QJTimeRecovery::checkTime() {
    const long long passed = elapsed() / interval_;
    const int remain = getRemainSec();
    if (std::exchange(lastRemainSec_, remain) != remain && countListener_) countListener_(this, remain);
    if (passed > reportedCount_) {
        const int newly = saturate(passed - std::exchange(reportedCount_, passed));
        if (eventListener_) eventListener_(this, newly);
    }
}

long long QJTimeRecovery::elapsed() const {
    return static_cast<long long>(getNowTime()) - startTime_;
}

std::string QJTimeRecovery::storeKey() const {
    return format("TimeNo{}", timerId_);
}

}  // namespace zivrel
