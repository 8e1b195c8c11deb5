#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// A shader program for the vertices of a draw list.
class GlProgram {
public:
    /// `shading` is the fragment shader's body: it sets `pixel` from `picture`, `uv` and `color`.
    explicit GlProgram(std::string_view shading);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Tells the bound vertex array that the bound buffer holds the vertices of a draw list.
    static void describeVertices();

    /// Makes it current, with `plane` filling the viewport.
    void use(Size plane);

private:
    GLuint program_;
    GLint planeUniform_;
    Size plane_;
};

}  // namespace engine
