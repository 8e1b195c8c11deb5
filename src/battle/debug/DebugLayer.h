#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// An empty stand-in for the screen.
class DebugLayer : public Creatable<DebugLayer, QJBaseLayer> {};

}  // namespace zivrel
