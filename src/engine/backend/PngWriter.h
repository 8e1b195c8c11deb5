#pragma once

#include <string>

#include "engine/graphics/Image.h"

namespace engine {

/// Writes an opaque image to a PNG file; false when it can't.
bool writePng(const std::string& path, const Image& image);

}  // namespace engine
