#pragma once

#include <string>

namespace zivrel::driver {

class HeadlessGame;

/// Carries out one line of the driver's language (see README.md) and gives the answer, one line of JSON.
std::string execute(HeadlessGame& game, const std::string& line);

}  // namespace zivrel::driver
