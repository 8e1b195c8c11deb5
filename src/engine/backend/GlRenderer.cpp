/*
 * Draws lists of quads with three shader programs that share one vertex array. Both the screen and
 * pictures in memory go through `draw`, which finds the batches in sight, uploads their textures,
 * clears, sends the vertices and then makes one call for each batch. Each batch sets its own
 * program, scissor, blending and colour mask, so nothing depends on what the batch before it left
 * behind. Colours are premultiplied by their alpha throughout, as the blend function expects.
 */
#include "engine/backend/GlRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/backend/ContextRenderer.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

// One mipmap level is sampled rather than two, which halves the work of a software rasteriser. The bias picks the
// larger of the two, so that a shrunken picture stays crisp.
constexpr std::string_view kPlain = "pixel = color;";
constexpr std::string_view kTextured = "pixel = texture(picture, uv, -0.45) * color;";
// The weights add up to 1, so white stays white and a premultiplied colour stays within its alpha.
constexpr std::string_view kGray = R"(
    vec4 tinted = texture(picture, uv, -0.45) * color;
    pixel = vec4(vec3(dot(tinted.rgb, vec3(0.2126, 0.7152, 0.0722))), tinted.a);
)";

/// Beyond this level the padding of a sheet no longer keeps its pictures apart.
constexpr int kLastMipmapLevel = 3;

// Two triangles that share the edge between corners 1 and 2. Quad 3 owns vertices 12 to 15 and is
// drawn as 12, 13, 14 and 14, 13, 15.
constexpr std::array<GLuint, 6> kCornersOfTriangles{0, 1, 2, 2, 1, 3};

struct UploadedTexture : DeviceTexture {
    GlTexture name;

    void patch(int x, int y, const Image& image) override {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
};

// The cast relies on `on` handing back what this renderer's `upload` made, which is an
// `UploadedTexture`.
UploadedTexture& uploaded(Texture& texture, Renderer& renderer) {
    return static_cast<UploadedTexture&>(texture.on(renderer));
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Rounds the edges and not the size, so clips that share an edge leave neither a gap nor an
// overlap. With a plane 300 wide in a viewport 400 wide at 0, a clip from x = 100 to 200 runs from
// column 133 to 267 and is 134 wide, where rounding its size would give 133.
void setScissor(const Rect& clip, Size plane, const Rect& viewport) {
    const Rect box = clip.intersection(Rect::of(plane));
    const auto column = [&](float x) { return std::lround(viewport.x + x * viewport.width / plane.width); };
    const auto row = [&](float y) { return std::lround(viewport.y + y * viewport.height / plane.height); };
    glScissor(column(box.x), row(box.y), column(box.right()) - column(box.x), row(box.top()) - row(box.y));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void clear(Color background) {
    const Color color = background.premultiplied();
    // `glClear` obeys the scissor box and the colour mask, and the last batch drawn may have left
    // either one set.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// GL reads the bottom row first, and an `Image` wants the top one first. Rows are swapped from
// both ends inwards: of 5 rows, 0 changes places with 4 and 1 with 3, and the middle one stays.
void turnUpsideDown(Image& image) {
    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width; };
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
}

}  // namespace

GlRenderer::GlRenderer() : plain_(kPlain), textured_(kTextured), gray_(kGray) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so binding the array is enough to reach the indices
    // later. It doesn't remember the current array buffer, which `sendQuads` therefore binds
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    GlProgram::describeVertices();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlRenderer::setViewport(const Rect& pixels, float pixelsPerPoint) {
    viewport_ = pixels;
    pixelsPerPoint_ = pixelsPerPoint;
}

std::unique_ptr<DeviceTexture> GlRenderer::upload(const Image& image, Mipmaps mipmaps) {
    // GL refuses storage without a size, so an empty image becomes one transparent pixel.
    if (image.pixels.empty()) return upload(Image::filled(1, 1, {0, 0, 0, 0}), Mipmaps::No);

    auto texture = std::make_unique<UploadedTexture>();

    // Levels halve down to a single pixel: 256 x 100 could have bit_width(256) = 9 and gets 4,
    // while 4 x 4 has only 3 to give.
    const int possibleLevels = std::bit_width(static_cast<unsigned>(std::max(image.width, image.height)));
    const int levels = mipmaps == Mipmaps::Yes ? std::min(possibleLevels, kLastMipmapLevel + 1) : 1;
    glBindTexture(GL_TEXTURE_2D, texture->name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

void GlRenderer::render(const DrawList& list) {
    draw(list, viewport_, color::kBlack);
}

Image GlRenderer::renderToImage(const DrawList& list, Color background) {
    Image image = Image::filled(static_cast<int>(list.size().width), static_cast<int>(list.size().height), background);
    const GlRenderbuffer pixels;
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, image.width, image.height);
    const GlFramebuffer target;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

    draw(list, Rect::of(list.size()), background);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // `render` binds no framebuffer itself, so the window's own must be current again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    turnUpsideDown(image);
    return image;
}

void GlRenderer::draw(const DrawList& list, const Rect& viewport, Color background) {
    // The list need not ask about the texture of every batch, so the loop below uploads those that
    // are left.
    const auto batches = list.batchesInSight([this](Texture& texture) {
        texture.on(*this);
        return texture.isOpaque();
    });
    // Uploading in the middle of a frame would make the driver wait for what it has been given so far.
    for (const auto& batch : batches) {
        if (batch.texture) batch.texture->on(*this);
    }

    glViewport(std::lround(viewport.x), std::lround(viewport.y), std::lround(viewport.width),
               std::lround(viewport.height));
    clear(background);
    sendQuads(list.quads());
    for (const auto& batch : batches) {
        programFor(batch).use(list.size());
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, uploaded(*batch.texture, *this).name);
        // A clip over the whole plane cuts nothing that the viewport doesn't cut already.
        const bool clipped = !batch.clip.covers(Rect::of(list.size()));
        setEnabled(GL_SCISSOR_TEST, clipped);
        if (clipped) setScissor(batch.clip, list.size(), viewport);
        setEnabled(GL_BLEND, !isOpaque(list, batch));
        glColorMask(batch.mask.red, batch.mask.green, batch.mask.blue, batch.mask.alpha);
        // The offset is in bytes: a quad has six indices of 4 bytes, so quad 10 starts at 240.
        glDrawElements(GL_TRIANGLES, batch.quadCount * kCornersOfTriangles.size(), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstQuad * sizeof kCornersOfTriangles));
    }
}

void GlRenderer::sendQuads(const std::vector<DrawList::Quad>& quads) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // New storage each time lets the driver keep the old vertices for draws still under way.
    glBufferData(GL_ARRAY_BUFFER, std::span(quads).size_bytes(), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads_) return;

    // The indices follow the same pattern whatever the quads are, so they are made again only to
    // make room. 100 quads make room for 128, and a later list of 120 sends none.
    indexedQuads_ = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
        for (const GLuint corner : kCornersOfTriangles) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

GlProgram& GlRenderer::programFor(const DrawList::Batch& batch) {
    if (!batch.texture) return plain_;
    return batch.gray ? gray_ : textured_;
}

bool GlRenderer::isOpaque(const DrawList& list, const DrawList::Batch& batch) {
    if (batch.texture && !batch.texture->isOpaque()) return false;
    // Looking at the first corner alone relies on all four having the same alpha.
    return std::ranges::all_of(list.quadsOf(batch), [](const auto& quad) { return quad.front().color.a == 255; });
}

// A context must be current already, because the renderer makes its GL objects at once.
std::shared_ptr<Renderer> openContextRenderer(const Rect& pixels, float pixelsPerPoint) {
    auto renderer = std::make_shared<GlRenderer>();
    renderer->setViewport(pixels, pixelsPerPoint);
    return renderer;
}

}  // namespace engine
