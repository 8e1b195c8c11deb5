/*
 * Builds a program from one fixed vertex shader and a fragment shader made of a shared head and
 * the caller's body. The shaders' compile results are not looked at one by one, since a failure
 * shows up when linking and is thrown with the driver's reason. The attribute numbers in the
 * shader and in the enum must agree, because nothing looks them up by name.
 */
#include "engine/backend/GlProgram.h"

#include <array>
#include <string>

#include "engine/backend/DeviceError.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

// Maps 0 to `plane` onto GL's -1 to 1: on a plane 200 wide, x = 50 becomes 50 / 200 * 2 - 1 =
// -0.5. A `flat` colour is taken whole from one corner of each triangle, not blended between
// corners.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 plane;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
flat out vec4 color;
void main() {
    gl_Position = vec4(vertexPosition / plane * 2.0 - 1.0, 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
})";

constexpr const char* kFragmentShaderHead = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;
)";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
}

}  // namespace

GlProgram::GlProgram(std::string_view shading) : program_(glCreateProgram()) {
    if (program_ == 0) throw DeviceError("no OpenGL ES 3 context is current");
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    // Doubled braces come out single, so the body `pixel = color;` ends up as `void main() {pixel
    // = color;}`.
    attachShader(program_, GL_FRAGMENT_SHADER, format("{}void main() {{{}}}", kFragmentShaderHead, shading).c_str());
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program_, reason.size(), nullptr, reason.data());
        // The destructor doesn't run when the constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(program_);
        throw DeviceError(format("the graphics driver refuses a shader ({})", reason.data()));
    }
    planeUniform_ = glGetUniformLocation(program_, "plane");
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

void GlProgram::describeVertices() {
    using Vertex = DrawList::Vertex;
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Only the colour's bytes are normalised, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GlProgram::use(Size plane) {
    glUseProgram(program_);
    // A uniform keeps its value while other programs are in use, so it is sent again only when the
    // plane changes.
    if (plane == plane_) return;
    plane_ = plane;
    glUniform2f(planeUniform_, plane.width, plane.height);
}

}  // namespace engine
