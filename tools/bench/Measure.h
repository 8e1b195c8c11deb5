#pragma once

#include <functional>
#include <vector>

namespace zivrel::bench {

/// How long the work takes on the wall clock.
double secondsFor(const std::function<void()>& work);

/// The processor time that all threads have used so far. Other programs on the machine hardly change it.
double processorSeconds();

/// Counted from the kernel's record, so that loading the program and its libraries is included. Good to 10 ms.
double secondsSinceProcessStart();

/// The most resident memory that the process has had so far. A software renderer's textures are part of it.
double peakMegabytes();

/// The smallest sample that `percent` of them do not exceed; 0 when there are none.
double percentile(std::vector<double> samples, int percent);

}  // namespace zivrel::bench
