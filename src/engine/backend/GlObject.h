/*
 * Ties the life of a GL name to that of a C++ object: it is generated on construction and deleted
 * on destruction, so a context must be current at both.
 */
#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// Owns one of the GL objects that come from a `glGen...` function.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name_); }

    // Lets the object stand where a GL call takes a name; ownership stays here.
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine
