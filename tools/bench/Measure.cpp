/*
 * Reads wall time, processor time and peak memory from the system, and picks percentiles from
 * collected samples.
 */
#include "bench/Measure.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <string>

#include "engine/io/Files.h"

namespace zivrel::bench {

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double secondsSinceProcessStart() {
    constexpr int kFieldsFromNameToStartTime = 20;
    const std::string status = engine::readFile("/proc/self/stat").bytes;
    // The program's name stands in parentheses and may itself contain spaces or parentheses, so
    // counting starts after the last one.
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string startTicks;
    for (int field = 0; field < kFieldsFromNameToStartTime; ++field) fields >> startTicks;

    timespec now;
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    // The start time is in clock ticks since boot, so it needs a clock that also counts from boot.
    return now.tv_sec + now.tv_nsec / 1e9 - std::stod(startTicks) / ::sysconf(_SC_CLK_TCK);
}

double peakMegabytes() {
    rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports this in units of 1024 bytes.
    return usage.ru_maxrss * 1024 / 1e6;
}

double percentile(std::vector<double> samples, int percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The rank is rounded up: 95 percent of 10 samples gives (950 + 99) / 100 = 10, the largest.
    // `percent` must lie between 1 and 100.
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

}  // namespace zivrel::bench
