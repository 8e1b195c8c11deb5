#pragma once

#include <ostream>
#include <vector>

#include "journeys/Fighter.h"

namespace zivrel::test {

/// What a simulated player did, for a test to judge and for a designer to read.
struct Diary {
    /// From the opening of one stage to that of the next.
    struct Chapter {
        double startedAt = 0;
        int costume = 0;
        int casts = 0;
        std::vector<Bout> bouts;
        int prizes = 0;
        int cleanings = 0;
    };

    std::vector<Chapter> chapters;
    int castsToFirstCatch = 0;

    /// The greatest share that a cleaning took of the prizes won since the costume was last fresh.
    double dearestCleaning = 0;
};

/// A line for each chapter, then the share of battles won on either side of the hit-bar's cliff.
std::ostream& operator<<(std::ostream& out, const Diary& diary);

}  // namespace zivrel::test
