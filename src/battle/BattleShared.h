#pragma once

#include <functional>

#include "toolkit/Prelude.h"

// What several parts of the battle scene have in common.

namespace zivrel {

/// Where the background's drifting lights come from, with x counted from the middle of the screen.
inline constexpr Vec2 kBackParticlePlace{0, 600};

/// The worn costume's charm, or the simulator's while that runs.
int battleCharm();

/// Every way out of a battle goes through here. A simulated battle ends the simulation and returns to the simulator,
/// whatever the destination.
void leaveBattle(const std::function<void()>& goToDestination);

}  // namespace zivrel
