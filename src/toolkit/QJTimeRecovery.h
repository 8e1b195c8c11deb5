#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The timer of the points present.
inline constexpr int QJTIMER_PICKUP_MONEY = 1;

/// Counts whole intervals of wall-clock time from a start that is kept across runs. It is never added to a scene:
/// its owner keeps it in a `Ref`, and it checks the clock once a second for as long as it lives.
class QJTimeRecovery : public Creatable<QJTimeRecovery, Node> {
public:
    using Listener = std::function<void(QJTimeRecovery*, int)>;

    /// The number picks the stored start time.
    void initTimer(int timerId);

    /// Hears the seconds left of the running interval whenever they change.
    void addTimerCountListener(Listener listener) { countListener_ = std::move(listener); }

    /// Hears how many whole intervals have passed since it last heard.
    void addTimerEventListener(Listener listener) { eventListener_ = std::move(listener); }

    /// Whether a start time has been stored.
    bool isInitialize() const;

    /// Counts from the stored start time. The first check comes after a second, or with `checkNow` at once.
    void setTimer(int intervalSeconds, bool seedFlag, bool checkNow);
    void stopTimer();

    int getRemainSec() const;

    /// The epoch second at which the last whole interval ended.
    long long getBackEventSec() const;

    void saveNowTime() const { saveTimeDB(getNowTime()); }
    void saveBackEventTime() const { saveTimeDB(getBackEventSec()); }
    void saveTimeDB(long long time) const;
    long long loadTimeDB() const;
    static long long getNowTime();

private:
    void checkTime();
    long long elapsed() const;
    std::string storeKey() const;

    long long startTime_ = 0;
    int interval_ = 1;
    int timerId_ = 0;
    int lastRemainSec_ = 0;
    long long reportedCount_ = 0;
    Listener countListener_;
    Listener eventListener_;
};

}  // namespace zivrel
