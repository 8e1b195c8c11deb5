#pragma once

#include <functional>

// What several parts of the battle scene have in common.

namespace zivrel {

/// The worn costume's charm, or the simulator's while that runs.
int battleCharm();

/// Every way out of a battle goes through here. A simulated battle ends the simulation and returns to the simulator,
/// whatever the destination.
void leaveBattle(const std::function<void()>& goToDestination);

}  // namespace zivrel
