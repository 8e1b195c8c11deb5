#pragma once

#include <string>
#include <vector>

#include "bench/Display.h"

namespace zivrel::bench {

/// Times are in seconds.
struct StopFigures {
    std::string name;
    int frames = 0;

    // Percentiles of the frames outside changes of scene. The logic is input, update and filling the draw list.
    double logic99 = 0;
    double wholeMedian = 0;
    double whole99 = 0;

    /// Summed over all threads, of which a software renderer has one a core.
    double processorMedian = 0;

    // Of all frames, the way there included.
    double longestFrame = 0;
    int mostDrawCalls = 0;
};

struct TourFigures {
    // From the start of the process.
    double firstFrame = 0;
    double touchToStart = 0;

    std::vector<StopFigures> stops;
    double peakMegabytes = 0;
};

/// Starts the game in real time, with the real renderer, sound mixer and save files, and then visits every stop of the
/// itinerary with frames back to back. It must be the first thing that the process does.
/// A picture of each stop goes to `shotFolder`, unless that is empty.
TourFigures takeTour(Display& display, const std::string& shotFolder);

}  // namespace zivrel::bench
