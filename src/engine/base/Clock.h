#pragma once

#include <ctime>

namespace engine {

/// The one source of time, the calendar included. The system clock's calendar is in the player's own zone; a manual
/// clock's is in UTC, so that a run on one reads the same dates on any machine.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never goes back. Frame time is measured on it.
    virtual double steadySeconds() const = 0;

    /// Seconds since the Unix epoch; the player may set it either way.
    virtual double wallSeconds() const = 0;

    /// The wall clock's present second as a date and a time of day, in the clock's zone.
    virtual std::tm calendar() const = 0;
};

class SystemClock : public Clock {
public:
    double steadySeconds() const override;
    double wallSeconds() const override;
    std::tm calendar() const override;
};

/// A clock that moves only when told.
class ManualClock : public Clock {
public:
    explicit ManualClock(double wallSeconds) : wallAtStart_(wallSeconds) {}

    void advance(double seconds) { elapsed_ += seconds; }
    void shiftWall(double seconds) { wallAtStart_ += seconds; }

    double steadySeconds() const override { return elapsed_; }
    double wallSeconds() const override { return wallAtStart_ + elapsed_; }
    std::tm calendar() const override;

private:
    double wallAtStart_;
    double elapsed_ = 0;
};

}  // namespace engine
