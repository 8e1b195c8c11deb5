#pragma once

#include "bench/Display.h"

namespace zivrel::bench {

inline constexpr int kSprites = 5000;

/// Median seconds for a whole frame.
struct RaceFigures {
    double engine = 0;
    double bareLoop = 0;
};

/// Moves and draws the same sprites through the engine and through a bare GL loop, frame by frame in turn.
/// Throws `std::runtime_error` unless both give the same picture.
RaceFigures raceSprites(Display& display);

}  // namespace zivrel::bench
