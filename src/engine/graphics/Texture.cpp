/*
 * Asks a picture's source for pixels as late as possible and hands them to the renderer.
 * `fetchAhead` puts the work into `fetched_`, which `on` and `isOpaque` prefer to asking the
 * source directly.
 */
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

bool isSolid(const Image& image) {
    return !image.pixels.empty() && image.isOpaque();
}

}  // namespace

DeviceTexture& Texture::on(Renderer& renderer) {
    if (!device_) {
        const auto upload = [&](const Image& image) {
            opaque_ = isSolid(image);
            device_ = renderer.upload(image, mipmaps_);
        };
        // Moved out so that the texture does not hold on to the decoded pixels after the upload;
        // after `unload` the source is asked again.
        const std::shared_future<Image> fetched = std::move(fetched_);
        fetched.valid() ? upload(fetched.get()) : upload(source_());
    }
    for (const auto& [x, y, image] : patches_) device_->patch(x, y, image);
    patches_.clear();
    return *device_;
}

void Texture::patch(int x, int y, Image image) {
    patchedClear_ = patchedClear_ || !image.isOpaque();
    patches_.push_back({x, y, std::move(image)});
}

bool Texture::isOpaque() {
    if (!opaque_) opaque_ = fetched_.valid() ? isSolid(fetched_.get()) : isSolid(source_());
    return *opaque_ && !patchedClear_;
}

std::function<void()> Texture::fetchAhead() {
    // Deferred work runs inside the first `wait` or `get`, on the thread that calls it; others
    // wait for that result.
    fetched_ = std::async(std::launch::deferred, source_);
    return [fetched = fetched_] { fetched.wait(); };
}

}  // namespace engine
