/*
 * Draws a fixed number of equal quads with as little work as possible. The constructor uploads the
 * picture and the unchanging indices once; draw() then rebuilds all vertices from the centres,
 * uploads them and issues a single draw call. It needs a current GL context from construction on.
 */
#include "bench/BareLoop.h"

#include <span>

namespace zivrel::bench {

using namespace engine;

BareLoop::BareLoop(Size screen, const Image& picture, int count)
    : screen_(screen),
      half_(picture.width / 2.0f, picture.height / 2.0f),
      quads_(count),
      program_("pixel = texture(picture, uv) * color;") {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // The default filter expects mipmaps, and with only level 0 uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }

    std::vector<GLushort> indices;
    for (int quad = 0; quad < count; ++quad) {
        // Two triangles share corners 1 and 2, so quad 1 uses 4, 5, 6, 6, 5, 7. Indices have 16
        // bits, which limits `count` to 16384 quads.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glBindVertexArray(layout_);
    // The vertex array records this binding, so it must be bound first; draw() then gets the
    // indices back with the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    GlProgram::describeVertices();
}

void BareLoop::draw(const std::vector<Vec2>& centers) {
    // `centers` must hold at least `count` points, as its size is not checked.
    for (std::size_t index = 0; index < quads_.size(); ++index) {
        const Vec2 low = centers[index] - half_;
        const Vec2 high = centers[index] + half_;
        // Texture rows start at the top of the picture, so the lower corners take v = 1.
        quads_[index] = {{{low, {0, 1}, color::kWhite},
                          {{high.x, low.y}, {1, 1}, color::kWhite},
                          {{low.x, high.y}, {0, 0}, color::kWhite},
                          {high, {1, 0}, color::kWhite}}};
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    program_.use(screen_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::span(quads_).size_bytes(), quads_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads_.size()), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace zivrel::bench
