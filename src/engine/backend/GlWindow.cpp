#include "engine/backend/GlWindow.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

/// The part of the display's free area that a new window may take, leaving room for its title bar.
constexpr float kShareOfDisplay = 0.92f;

constexpr const char* kNoDisplay = "there is no display (DISPLAY is not set)";

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

Size fitToDisplay(Size shape) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return shape;
    const float scale = kShareOfDisplay * std::min(usable.w / shape.width, usable.h / shape.height);
    return {shape.width * scale, shape.height * scale};
}

void requestContext(const DisplaySettings::ContextBits& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

}  // namespace

Uint32 GlWindow::chooseVideoDriver(Place place) {
    if (place == Place::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!isSet("SDL_VIDEODRIVER")) {
        // Left to itself SDL falls back to a window that nobody can see.
        const bool wayland = isSet("WAYLAND_DISPLAY");
        if (!wayland && !isSet("DISPLAY")) throw DeviceError(kNoDisplay);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_getenv("SDL_VIDEODRIVER")) == "x11" && !isSet("DISPLAY")) {
        // SDL would only say that x11 is not available.
        throw DeviceError(kNoDisplay);
    }
    return SDL_INIT_VIDEO;
}

std::string GlWindow::videoFailure() {
    return isSet("DISPLAY") ? format("can't open the display {}", SDL_getenv("DISPLAY")) : "can't open the display";
}

GlWindow::GlWindow(Place place, const DisplaySettings& settings, Size shape)
    : video_(chooseVideoDriver(place), videoFailure()) {
    requestContext(settings.contextBits);
    const Size size = place == Place::Display ? fitToDisplay(shape) : shape;
    window_.reset(
        SDL_CreateWindow(settings.viewName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::lround(size.width), std::lround(size.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throwSdlError("can't open a window for OpenGL ES 3");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throwSdlError("the graphics driver has no OpenGL ES 3");
}

}  // namespace engine
