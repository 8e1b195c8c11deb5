#pragma once

#include "engine/backend/GlObject.h"
#include "engine/backend/GlProgram.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws with OpenGL ES 3, one call a batch. The context must be current for as long as this and its textures live.
class GlRenderer : public Renderer {
public:
    GlRenderer();

    /// The pixels of the screen that `render` fills, and how many of them make a point.
    void setViewport(const Rect& pixels, float pixelsPerPoint);

    bool isLive() const override { return true; }
    float pixelsPerPoint() const override { return pixelsPerPoint_; }
    std::unique_ptr<DeviceTexture> upload(const Image& image, Mipmaps mipmaps) override;
    void render(const DrawList& list) override;
    Image renderToImage(const DrawList& list, Color background) override;

private:
    void draw(const DrawList& list, const Rect& viewport, Color background);
    void sendQuads(const std::vector<DrawList::Quad>& quads);
    GlProgram& programFor(const DrawList::Batch& batch);
    bool isOpaque(const DrawList& list, const DrawList::Batch& batch);

    GlProgram plain_;
    GlProgram textured_;
    GlProgram gray_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::size_t indexedQuads_ = 0;
    Rect viewport_;
    float pixelsPerPoint_ = 1;
};

}  // namespace engine
