#pragma once

#include <memory>

#include "engine/graphics/Image.h"

namespace engine {

class DrawList;

enum class Mipmaps { No, Yes };

/// A renderer's own copy of a texture's pixels.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    /// Replaces a part of a texture that has no mipmaps; x and y are counted from the top left.
    virtual void patch(int /*x*/, int /*y*/, const Image&) {}
};

/// Turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Whether every frame is shown, so that it pays to decode and upload pictures before they are drawn.
    virtual bool isLive() const = 0;

    /// Real pixels to a design point; text is rasterised at this scale.
    virtual float pixelsPerPoint() const = 0;

    virtual std::unique_ptr<DeviceTexture> upload(const Image& image, Mipmaps mipmaps) = 0;

    /// Draws the list on the screen, over black.
    virtual void render(const DrawList& list) = 0;

    /// Draws the list over `background` into an image of the list's size, one pixel a point.
    virtual Image renderToImage(const DrawList& list, Color background) = 0;
};

}  // namespace engine
