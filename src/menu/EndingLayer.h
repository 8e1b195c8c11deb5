#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// An empty stand-in for the screen.
class EndingLayer : public Creatable<EndingLayer, QJBaseLayer> {};

}  // namespace zivrel
