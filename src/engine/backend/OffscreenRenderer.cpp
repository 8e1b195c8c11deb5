/*
 * Passes its work to a `GlRenderer` in a hidden window, both made by `gl` on first need.
 */
#include "engine/backend/OffscreenRenderer.h"

#include "engine/backend/GlRenderer.h"
#include "engine/backend/GlWindow.h"

namespace engine {

// The order matters: the window's context must be current before the renderer makes its GL
// objects, and must outlive them.
struct OffscreenRenderer::Context {
    GlWindow window{GlWindow::Place::Offscreen, {}, {1, 1}};
    GlRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<DeviceTexture> OffscreenRenderer::upload(const Image& image, Mipmaps mipmaps) {
    return gl().upload(image, mipmaps);
}

Image OffscreenRenderer::renderToImage(const DrawList& list, Color background) {
    return gl().renderToImage(list, background);
}

Renderer& OffscreenRenderer::gl() {
    if (!context_) context_ = std::make_unique<Context>();
    return context_->renderer;
}

}  // namespace engine
