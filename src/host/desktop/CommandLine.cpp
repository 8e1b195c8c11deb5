/*
 * Declares the options shared by the programs and binds them to the members, which hold their
 * defaults until `parse` writes into them. `parse` turns the parser's exceptions into an exit
 * code, and sets the log level only when the program is to go on.
 */
#include "host/desktop/CommandLine.h"

#include "engine/base/Log.h"

namespace zivrel {
namespace {

constexpr int kNarrowest = 320;
constexpr int kWidest = 2048;
constexpr int kUsageError = 2;

}  // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : parser_(std::move(description), std::move(program)) {
    // An empty name, as from a variable that was never set, must not stand for the player's own saves.
    parser_.add_option("--data-dir", dataDir, "The folder for saves")
        ->type_name("DIR")
        ->check(CLI::Validator([](const std::string& dir) { return dir.empty() ? "the name is empty" : ""; }, ""));
    // Widths outside 640 to 852 are accepted as long as they lie within 320 to 2048.
    parser_.add_option("--width", width, "The visible width; the screens are made for 640 to 852")
        ->check(CLI::Range(kNarrowest, kWidest).description(""))
        ->capture_default_str();
    parser_.add_flag("--no-services", noServices, "Play as if offline: no store and no videos");
    parser_.add_flag("--verbose", verbose_, "Print the developers' log as well as errors");
}

std::optional<int> CommandLine::parse(int argc, char** argv) {
    try {
        parser_.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // `CLI::Success` derives from `CLI::ParseError`, so it must be caught first; otherwise
        // `--help` would be reported as a mistake with code 2.
        return parser_.exit(help);
    } catch (const CLI::ParseError& error) {
        engine::logError("{} (try --help)", error.what());
        return kUsageError;
    }
    engine::setLogLevel(verbose_ ? engine::LogLevel::Debug : engine::LogLevel::Error);
    return std::nullopt;
}

}  // namespace zivrel
