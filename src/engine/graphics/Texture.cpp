#include "engine/graphics/Texture.h"

namespace engine {

DeviceTexture& Texture::on(Renderer& renderer) {
    if (!device_) upload(renderer, source_());
    return *device_;
}

}  // namespace engine
