#pragma once

#include "engine/Backends.h"

namespace zivrel {

/// Throws `DeviceError` when an asset is missing without which the game must not start. A save that was loaded
/// against missing tables would look damaged.
void checkRequiredAssets(const engine::Backends& backends);

}  // namespace zivrel
