#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/Player.h"

namespace zivrel::bench {

/// A screen, a tab or a popup, and the way there from the stop before it.
struct Stop {
    std::string name;

    /// Goes there and does what a player does there.
    std::function<void(Player&)> visit;
};

/// Everything that a player with a full save can see, from the title on.
std::vector<Stop> itinerary();

}  // namespace zivrel::bench
