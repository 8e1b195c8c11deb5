#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace zivrel::driver {

/// A command that can't be carried out; the text goes into the answer.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes a command's line apart from the left. Whatever is not as asked for throws `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    std::string word();
    double number(double lowest, double highest);
    engine::Vec2 point();

    /// All that follows the last word and its blank.
    std::string text();

    /// Insists that nothing is left.
    void end();

private:
    std::string_view rest_;
};

}  // namespace zivrel::driver
