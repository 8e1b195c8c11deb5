#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// One node's running actions and timers. Whatever they call may add or stop any of them; what is added while the
/// agenda advances starts in the next frame.
class Agenda {
public:
    /// Tells whether a timer's key is the one meant.
    using KeyTest = std::function<bool(const std::any&)>;

    void addAction(Node& node, Action action);
    void stopAction(const Action& action);
    void stopAllActions();
    int actionCount() const;

    /// An interval of 0 fires in every frame.
    void addTimer(std::any key, double interval, bool repeats, std::function<void(float)> fire);
    void stopTimers(const KeyTest& isMeant);
    bool hasTimer(const KeyTest& isMeant) const;

    bool isEmpty() const { return actions_.empty() && timers_.empty(); }
    void advance(double seconds, long frame);

    /// Entries added from now on are not advanced in this frame or an earlier one.
    void startAfter(long frame) { addedInFrame_ = frame; }

private:
    struct RunningAction;
    struct Timer;

    long addedInFrame_ = 0;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
