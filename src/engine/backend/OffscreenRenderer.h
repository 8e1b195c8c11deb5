#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws without a display. Its GL context is made when a picture is first asked for, so a run that asks for none
/// pays nothing; that first call throws `DeviceError` on a machine without OpenGL ES 3.
class OffscreenRenderer : public Renderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer() override;

    bool isLive() const override { return false; }
    float pixelsPerPoint() const override { return 1; }
    std::unique_ptr<DeviceTexture> upload(const Image& image, Mipmaps mipmaps) override;
    void render(const DrawList&) override {}
    Image renderToImage(const DrawList& list, Color background) override;

private:
    struct Context;

    Renderer& gl();

    std::unique_ptr<Context> context_;
};

}  // namespace engine
