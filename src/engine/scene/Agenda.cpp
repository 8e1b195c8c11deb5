/*
 * Keeps running actions and timers in two lists and moves them on by the time of a frame. Entries
 * are shared, so that `advance` can walk copies of the lists while callbacks change the lists
 * themselves. Stopping an entry therefore both marks it, for a copy still being walked, and drops
 * it from its list.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>

namespace engine {

struct Agenda::RunningAction {
    Action action;  // Keeps alive what the playback refers to.
    long addedInFrame = 0;
    bool stopped = false;
    Action::Playback playback;
};

struct Agenda::Timer {
    std::any key;
    double interval = 0;
    bool repeats = false;
    std::function<void(float)> fire;
    long addedInFrame = 0;
    double elapsed = 0;
    bool stopped = false;
};

namespace {

template <class Entries, class Test>
void stopWhere(Entries& entries, Test isMeant) {
    // The assignment is meant: its result both marks the entry as stopped and tells `erase_if`
    // whether to drop it.
    std::erase_if(entries, [&](const auto& entry) { return entry->stopped = isMeant(*entry); });
}

}  // namespace

void Agenda::addAction(Node& node, Action action) {
    const auto running = std::make_shared<RunningAction>(RunningAction{std::move(action), addedInFrame_});
    // Started from the action inside the entry, since the parameter has been moved from and the
    // playback refers to the action for as long as it runs.
    running->playback = running->action.start({node, running->stopped});
    actions_.push_back(running);
}

void Agenda::stopAction(const Action& action) {
    stopWhere(actions_, [&](const RunningAction& running) { return running.action == action; });
}

void Agenda::stopAllActions() {
    stopWhere(actions_, [](const RunningAction&) { return true; });
}

int Agenda::actionCount() const {
    return static_cast<int>(actions_.size());
}

void Agenda::addTimer(std::any key, double interval, bool repeats, std::function<void(float)> fire) {
    timers_.push_back(
        std::make_shared<Timer>(Timer{std::move(key), interval, repeats, std::move(fire), addedInFrame_}));
}

void Agenda::stopTimers(const KeyTest& isMeant) {
    stopWhere(timers_, [&](const Timer& timer) { return isMeant(timer.key); });
}

bool Agenda::hasTimer(const KeyTest& isMeant) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return isMeant(timer->key); });
}

void Agenda::advance(double seconds, long frame) {
    // Both loops walk a copy, which also keeps an entry alive while its own callback stops it.
    for (const auto& running : std::vector(actions_)) {
        if (running->stopped || running->addedInFrame >= frame) continue;
        // True means that the playback is over. Erasing does nothing if its own callback has
        // stopped the action already.
        if (running->playback(seconds)) std::erase(actions_, running);
    }
    for (const auto& timer : std::vector(timers_)) {
        if (timer->addedInFrame >= frame) continue;
        timer->elapsed += seconds;
        // A long frame is made up for: with an interval of 0.5 and 1.2 seconds elapsed, a
        // repeating timer fires twice with 0.5 each, and 0.2 carries over.
        while (!timer->stopped && timer->elapsed >= timer->interval - kTimeTolerance) {
            const bool everyFrame = timer->interval <= kTimeTolerance;
            const double waited = everyFrame ? seconds : timer->interval;
            timer->elapsed -= waited;
            // A timer that fires once is stopped before its callback, which ends the loop and lets
            // the callback add a timer with the same key.
            if (!timer->repeats) stopWhere(timers_, [&](const Timer& other) { return &other == timer.get(); });
            timer->fire(static_cast<float>(waited));
            // What has elapsed is back near 0, which still meets the loop's condition for such an
            // interval, so a repeating timer would loop forever.
            if (everyFrame) break;
        }
    }
}

}  // namespace engine
