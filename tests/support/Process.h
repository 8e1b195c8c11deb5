#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zivrel::test {

/// The path of something that the build put beside the running test program.
std::string builtFile(const std::string& name);

/// Polls, in real time, until the condition holds; false when it still doesn't after a generous while.
bool eventually(const std::function<bool()>& condition);

/// Another program, running. It is ended with this object.
class Process {
public:
    struct Setup {
        /// "NAME=value" sets a variable and "NAME" removes it.
        std::vector<std::string> environment;
        std::string input;
    };

    explicit Process(const std::vector<std::string>& command, const Setup& setup = {});
    ~Process();

    /// Waits for its end and gives the exit code, or 128 plus the signal that ended it. One that hangs is killed.
    int wait();

    /// Asks it to end, and waits.
    int terminate();

    /// Ends it at once, without a chance to save, and waits.
    int kill();

    /// What it has written so far.
    std::string output() const;
    std::string errorOutput() const;

    /// Waits for a whole line of output that starts so, and gives the rest of that line.
    std::string awaitLine(const std::string& start = "") const;

private:
    TempFolder streams_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

}  // namespace zivrel::test
