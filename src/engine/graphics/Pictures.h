#pragma once

#include <string>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// Where a picture is looked for first; the other place is tried next.
enum class PictureSource { File = 0, Frame = 1 };

/// The picture of that name. Never null: a missing one is reported and gives a placeholder of that name.
SpriteFrame* findPicture(const std::string& name, PictureSource source = PictureSource::Frame);

}  // namespace engine
