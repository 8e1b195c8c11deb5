#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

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

    /// Frees the renderer's copy of a picture that is kept but no longer shown. Drawing it again asks the source anew.
    void unload() { device_.reset(); }

    /// A job for another thread, which asks the source ahead of time. Drawing does not wait for its turn to come:
    /// whichever thread gets there first does the work.
    std::function<void()> fetchAhead();

    /// Paints over a part of a texture that has no mipmaps; x and y are counted from the top left.
    void patch(int x, int y, Image image);

    /// Whether every pixel is solid, as a renderer would find it. Without a renderer's copy the source is asked for
    /// the pixels, once.
    bool isOpaque();

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    int width_;
    int height_;
    Source source_;
    Mipmaps mipmaps_;
    std::shared_future<Image> fetched_;
    std::vector<Patch> patches_;
    std::optional<bool> opaque_;
    bool patchedClear_ = false;
    std::unique_ptr<DeviceTexture> device_;
};

}  // namespace engine
