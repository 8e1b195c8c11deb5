#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// An empty stand-in for the screen.
class FishingLayer : public Creatable<FishingLayer, QJBaseLayer> {};

}  // namespace zivrel
