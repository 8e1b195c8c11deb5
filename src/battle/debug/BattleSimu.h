#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// An empty stand-in for the screen.
class BattleSimu : public Creatable<BattleSimu, QJBaseLayer> {};

}  // namespace zivrel
