#pragma once

#include <functional>
#include <string>

#include "driver/Screen.h"

namespace zivrel::bench {

/// Plays by looking at the screen and touching it. Each touch is handed to the frame that follows it, so that what it
/// sets off is timed with that frame while the looking is not. A wait in vain throws `std::runtime_error`.
class Player {
public:
    using Input = std::function<void()>;
    using RunFrame = std::function<void(const Input&)>;

    explicit Player(RunFrame runFrame) : runFrame_(std::move(runFrame)) {}

    void wait(double seconds);
    void waitFor(const driver::Query& query);

    /// Takes a short cut to another scene, and waits for the transition to end.
    void go(const Input& changeScene);

    /// Waits until no change of scene is under way.
    void settle();

    void tap(engine::Vec2 point);

    /// Taps the foremost match once it is there and enabled, and waits for a slide or a popup's entrance to end.
    void press(const driver::Query& button);
    void swipe(engine::Vec2 from, engine::Vec2 by, double seconds);

    /// From the title to the map.
    void startGame();

    /// Flings the heroine onto the street.
    void cast();

    /// Casts, again if need be, until a man is hooked.
    void hookAMan();

    /// Stops the arrow, on the bits or beside them, until the battle's popup offers the way back to the map.
    void fight(bool toWin);

private:
    void waitUntil(const std::function<bool()>& condition, const std::string& wording);

    /// False when the time ran out first.
    bool waitAtMost(double seconds, const std::function<bool()>& condition);

    RunFrame runFrame_;
    int casts_ = 0;
};

/// A player who has seen and won everything, and owns every costume and skill.
void fillSave();

}  // namespace zivrel::bench
