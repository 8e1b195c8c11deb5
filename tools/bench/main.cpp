/*
 * Reads the options, opens one display for all parts, and prints what the chosen parts measure.
 * The tour comes first, because its start-up times count from the start of the process, and its
 * table of stops is printed before the table of figures and aims that all parts share. An
 * exception from any part is logged and ends the run with a failure status.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>

#include "bench/Rounds.h"
#include "bench/SpriteRace.h"
#include "bench/Tour.h"
#include "engine/backend/System.h"
#include "engine/base/Log.h"

using namespace zivrel::bench;
using engine::format;

namespace {

constexpr double kMilliseconds = 1000;

// The aim is only text beside the figure: nothing compares the two, and a missed aim does not
// change the exit status. Without an aim the last column stays blank.
void printRow(std::string_view figure, std::string_view measured, std::string_view aim = "") {
    fmt::print("{:<46}{:>12}{:>12}\n", figure, measured, aim);
}

// Takes seconds, as all the figures are kept: 0.0123 gives "12.30 ms".
std::string milliseconds(double seconds) {
    return format("{:.2f} ms", seconds * kMilliseconds);
}

// The heading and the rows are formatted apart, so a column's width has to be changed in both.
void printStops(const std::vector<StopFigures>& stops) {
    fmt::print("{:<26}{:>7}{:>11}{:>11}{:>11}{:>11}{:>9}{:>7}\n", "screen (times in ms)", "frames", "logic p99",
               "frame p50", "frame p99", "longest", "CPU p50", "calls");
    for (const StopFigures& stop : stops) {
        fmt::print("{:<26}{:>7}{:>11.2f}{:>11.1f}{:>11.1f}{:>11.1f}{:>9.1f}{:>7}\n", stop.name, stop.frames,
                   stop.logic99 * kMilliseconds, stop.wholeMedian * kMilliseconds, stop.whole99 * kMilliseconds,
                   stop.longestFrame * kMilliseconds, stop.processorMedian * kMilliseconds, stop.mostDrawCalls);
    }
    fmt::print("\n");
}

void printTour(const TourFigures& tour) {
    // Finds the stop with the largest value of the given member and reads that member from it.
    // Each figure may thus come from a different stop. There must be at least one stop, as the
    // maximum of an empty range is undefined.
    const auto worst = [&](auto figure) { return std::ranges::max(tour.stops, {}, figure).*figure; };
    printRow("update and draw list, p99 of the worst screen", milliseconds(worst(&StopFigures::logic99)), "1 ms");
    printRow("whole frame, p99 of the worst screen", milliseconds(worst(&StopFigures::whole99)), "16 ms");
    printRow("most draw calls", format("{}", worst(&StopFigures::mostDrawCalls)), "50");
    printRow("longest frame from the title on", milliseconds(worst(&StopFigures::longestFrame)), "100 ms");
    printRow("first frame", format("{:.2f} s", tour.firstFrame), "0.5 s");
    printRow("touch-to-start", format("{:.2f} s", tour.touchToStart), "2.5 s");
    printRow("peak memory", format("{:.0f} MB", tour.peakMegabytes), "450 MB");
}

void printRace(const RaceFigures& race) {
    printRow(format("{} sprites, engine", kSprites), milliseconds(race.engine));
    printRow(format("{} sprites, bare GL loop", kSprites), milliseconds(race.bareLoop));
    // With medians of 10.5 ms and 10 ms this prints "1.050 x".
    printRow("engine over bare loop", format("{:.3f} x", race.engine / race.bareLoop), "1.05 x");
}

void printRounds(const RoundFigures& rounds) {
    printRow("live objects after round 2", format("{}", rounds.objectsAfterSecond));
    printRow(format("live objects after round {}", kRounds), format("{}", rounds.objectsAfterLast), "the same");
    printRow("without drawing, over real time", format("{:.0f} x", rounds.timesRealTime), "200 x");
}

}  // namespace

int main(int argc, char** argv) {
    engine::prepareHeapForPictures();
    int width = 640;
    std::string only;
    std::string shotFolder;
    CLI::App parser("Measures the game, and prints each figure beside its aim.", "zivrel-bench");
    parser.add_option("--width", width, "The visible width")->check(CLI::Range(640, 852))->capture_default_str();
    parser.add_option("--only", only, "Run one part")->check(CLI::IsMember({"screens", "sprites", "rounds"}));
    parser.add_option("--shots", shotFolder, "Write a picture of each screen here")->check(CLI::ExistingDirectory);
    // Returns from main by itself on a bad option, and also after printing the help.
    CLI11_PARSE(parser, argc, argv);
    // Without --only the string is empty and every part runs.
    const auto wants = [&](std::string_view part) { return only.empty() || only == part; };

    try {
        // Opened inside the try block, so that a failure to open it is logged like any other.
        Display display(width);
        fmt::print("{} x {} on {}\n\n", width, display.size().height, display.driverName());
        // Stays empty when the screens are not wanted; both tables that need it check for that.
        const auto tour = wants("screens") ? std::optional(takeTour(display, shotFolder)) : std::nullopt;
        if (tour) printStops(tour->stops);
        printRow("figure", "measured", "aim");
        if (tour) printTour(*tour);
        if (wants("sprites")) printRace(raceSprites(display));
        if (wants("rounds")) printRounds(playRounds());
    } catch (const std::exception& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
