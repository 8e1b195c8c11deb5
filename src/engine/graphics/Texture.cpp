#include "engine/graphics/Texture.h"

namespace engine {

DeviceTexture& Texture::on(Renderer& renderer) {
    if (!device_) {
        const std::shared_future<Image> fetched = std::move(fetched_);
        device_ = fetched.valid() ? renderer.upload(fetched.get(), mipmaps_) : renderer.upload(source_(), mipmaps_);
    }
    for (const auto& [x, y, image] : patches_) device_->patch(x, y, image);
    patches_.clear();
    return *device_;
}

std::function<void()> Texture::fetchAhead() {
    fetched_ = std::async(std::launch::deferred, source_);
    return [fetched = fetched_] { fetched.wait(); };
}

}  // namespace engine
