#pragma once

#include <functional>
#include <memory>

#include "engine/base/Object.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// A picture's pixels, known by size until they are first drawn: only then is the source asked for them.
class Texture : public Creatable<Texture, Object> {
public:
    using Source = std::function<Image()>;

    Texture(int width, int height, Source source, Mipmaps mipmaps = Mipmaps::No)
        : width_(width), height_(height), source_(std::move(source)), mipmaps_(mipmaps) {}

    int width() const { return width_; }
    int height() const { return height_; }

    /// The renderer's copy, made on first use.
    DeviceTexture& on(Renderer& renderer);

    /// Makes the renderer's copy now, from pixels that are already at hand.
    void upload(Renderer& renderer, const Image& image) { device_ = renderer.upload(image, mipmaps_); }

    /// The source has changed: it is asked again at the next drawing.
    void invalidate() { device_.reset(); }

private:
    int width_;
    int height_;
    Source source_;
    Mipmaps mipmaps_;
    std::unique_ptr<DeviceTexture> device_;
};

}  // namespace engine
