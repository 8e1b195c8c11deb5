#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// An empty stand-in for the screen.
class BattleLayer : public Creatable<BattleLayer, QJBaseLayer> {};

}  // namespace zivrel
