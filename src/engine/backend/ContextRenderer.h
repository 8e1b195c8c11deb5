#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws with OpenGL ES 3 in the context that is current on the calling thread, into those pixels of its surface. The
/// context must stay current for as long as the renderer and its textures live. Throws `DeviceError` when none is
/// current.
std::shared_ptr<Renderer> openContextRenderer(const Rect& pixels, float pixelsPerPoint);

}  // namespace engine
