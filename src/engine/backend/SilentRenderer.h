#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// The renderer of a run that draws nothing.
class SilentRenderer : public Renderer {
public:
    bool isLive() const override { return false; }
    float pixelsPerPoint() const override { return 1; }
    std::unique_ptr<DeviceTexture> upload(const Image&, Mipmaps) override { return std::make_unique<DeviceTexture>(); }
    void render(const DrawList&) override {}
    Image renderToImage(const DrawList& list, Color background) override {
        return Image::filled(static_cast<int>(list.size().width), static_cast<int>(list.size().height), background);
    }
};

}  // namespace engine
