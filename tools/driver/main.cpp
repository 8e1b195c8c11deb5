/*
 * Runs the game as a filter: each line of standard input is executed as a command and answered on
 * standard output before the next is read. The options must be parsed and the assets checked
 * before the game is built. A device error at any point from that check on is logged and ends the
 * run with a failure code.
 */
#include <iostream>

#include "driver/Commands.h"
#include "driver/HeadlessGame.h"
#include "engine/backend/DeviceError.h"
#include "engine/backend/System.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/RequiredAssets.h"

using namespace zivrel;

int main(int argc, char** argv) {
    // The start of the last day of the year 9999, so that a points record's year has four digits for a day of play.
    constexpr double kLatestClock = 253'402'214'400;
    driver::HeadlessGame::Options options;
    CommandLine commandLine("zivrel-drive", "Runs Zivrel without a window: a command a line in, a line of JSON out.");
    commandLine.parser().get_option("--data-dir")->required();
    commandLine.parser().add_option("--seed", options.seed, "The source of all chance")->capture_default_str();
    commandLine.parser()
        .add_option("--clock", options.clock, "The wall clock at the start, in seconds since 1970")
        ->check(CLI::Range(0.0, kLatestClock).description(""))
        ->default_str(engine::format("{:.0f}", options.clock));
    // A value here means that the program should end now, with that code.
    if (const auto exitCode = commandLine.parse(argc, argv)) return *exitCode;
    options.dataDir = commandLine.dataDir;
    options.width = commandLine.width;
    options.services = !commandLine.noServices;

    try {
        checkRequiredAssets(engine::systemBackends());
        driver::HeadlessGame game(options);
        // The end of the game is tested first, so that no further line is awaited once it is over.
        for (std::string line; !engine::director().hasEnded() && std::getline(std::cin, line);) {
            // The flush of endl matters: a caller on a pipe may wait for this answer before it
            // sends more.
            std::cout << driver::execute(game, line) << std::endl;
        }
        game.quit();
    } catch (const engine::DeviceError& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
