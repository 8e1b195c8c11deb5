#pragma once

#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"

namespace zivrel::driver {

/// Moves the running engine on by whole frames of a clock that stands still otherwise, and lends it a finger.
/// Nothing is drawn.
class Stepper {
public:
    static constexpr double kFramesPerSecond = 60;

    explicit Stepper(double wallSeconds) : clock_(std::make_shared<engine::ManualClock>(wallSeconds)) {}

    const std::shared_ptr<engine::ManualClock>& clock() const { return clock_; }

    /// Whatever a worker was given is finished first, so that a run does not depend on the machine's speed.
    void runFrame();
    void wait(double seconds);

    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 point);

    /// Puts the finger down and moves it over `seconds`, without lifting it.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    /// A drag, then up and a frame.
    void swipe(engine::Vec2 from, engine::Vec2 to, double seconds);

private:
    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace zivrel::driver
