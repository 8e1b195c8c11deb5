#pragma once

// What nearly every file of the game uses of the engine, under its short names.

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/input/EventBus.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace zivrel {

using namespace engine;

}  // namespace zivrel
