#pragma once

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <optional>
#include <string>

namespace zivrel {

/// The options that the game and its driver have in common.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);

    /// For adding options of the program's own.
    CLI::App& parser() { return parser_; }

    /// Reads the options and sets the log's level. Gives the exit code when the program is not to go on: after
    /// `--help`, or after a mistake, which it has reported.
    std::optional<int> parse(int argc, char** argv);

    std::string dataDir;
    int width = 640;
    bool noServices = false;

private:
    CLI::App parser_;
    bool verbose_ = false;
};

}  // namespace zivrel
