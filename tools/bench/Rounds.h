#pragma once

namespace zivrel::bench {

inline constexpr int kRounds = 200;

struct RoundFigures {
    // Counted on arriving at the map.
    int objectsAfterSecond = 0;
    int objectsAfterLast = 0;

    /// Game time over the time spent in its frames, saving included.
    double timesRealTime = 0;
};

/// Plays rounds of map, fishing and battle by touch, without drawing.
RoundFigures playRounds();

}  // namespace zivrel::bench
