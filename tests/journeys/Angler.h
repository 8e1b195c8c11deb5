#pragma once

#include "journeys/Person.h"

namespace zivrel::test {

/// Plays the fishing ground: aims at the man she wants most, with an unsteady hand.
class Angler {
public:
    explicit Angler(Person& person) : person_(person) {}

    /// Whether the catch panel shows every man of the stage as caught.
    static bool isStageCleared();

    /// Casts once and waits. True when a man is hooked and the battle is on; otherwise she has been called back.
    bool cast();

private:
    Vec2 chooseSpot();
    void flingTo(Vec2 spot);

    Person& person_;
};

}  // namespace zivrel::test
