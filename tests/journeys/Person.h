#pragma once

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Screen.h"
#include "driver/Stepper.h"
#include "toolkit/Prelude.h"

namespace zivrel::test {

using namespace driver;

/// Thrown when the game leaves a player no way on, or shows her something that can't be right.
class Complaint : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The eyes, the finger and the pace of someone who holds the phone. Everything that a simulated player knows comes
/// from the queries of `Screen.h`, and everything she does goes through here.
class Person {
public:
    /// How often she takes in a screen on which she is waiting for something.
    static constexpr double kGlanceSeconds = 0.2;

    Person(Stepper& game, std::uint32_t seed) : game_(game), dice_(seed) {}

    double now() const { return game_.clock()->steadySeconds(); }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(dice_); }
    double scatter(double deviation) { return std::normal_distribution(0.0, deviation)(dice_); }

    void wait(double seconds) { game_.wait(seconds); }

    /// Takes about that long over something.
    void ponder(double seconds);

    /// Watches until the condition holds; false when the time is up first.
    bool watch(const std::function<bool()>& condition, double seconds);

    /// Watches for what has to come, and complains when it doesn't.
    NodeView await(const Query& query);
    void awaitGone(const Query& query);

    void tapAtOnce(Vec2 point) { game_.tap(point); }

    /// Reacts, reaches out and taps about there.
    void tap(Vec2 point);

    /// Waits for the button to be there and enabled, and taps it.
    void press(const Query& button);

    void flick(Vec2 from, Vec2 to, double seconds) { game_.swipe(from, to, seconds); }

    /// Moves the finger through the points and rests it before lifting, so that nothing coasts on.
    void drag(const std::vector<Vec2>& path);

    /// Drags a list up, a part of a screen at a time, until the condition holds; false at the end of the list.
    bool scrollUntil(const Query& list, const std::function<bool()>& condition);

    /// Reads the tutorial that is open, if any, to its end.
    void readTutorial();

private:
    Stepper& game_;
    std::mt19937 dice_;
};

bool sees(const Query& query);

/// Nodes whose middle lies in that part of the screen.
Query inside(Rect area);

/// Nodes that no edge of their list cuts off.
Query whollyInSight();

/// The first number of a text such as "1,500 pt" or of a picture's name.
int numberIn(std::string_view text);

/// The number in the foremost of the matching texts, which must exist.
int readNumber(const Query& label);

}  // namespace zivrel::test
