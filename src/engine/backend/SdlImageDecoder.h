#pragma once

#include "engine/graphics/Image.h"

namespace engine {

class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    std::optional<Image> decode(std::string_view png) const override;
};

}  // namespace engine
