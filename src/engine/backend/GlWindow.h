#pragma once

#include <string>

#include "engine/Application.h"
#include "engine/backend/CHandle.h"
#include "engine/backend/SdlSubsystem.h"

namespace engine {

/// An SDL window with a current OpenGL ES 3 context. Only one may exist at a time.
class GlWindow {
public:
    enum class Place {
        /// Resizable, and at first as large as suits the display. It shows when `SDL_ShowWindow` is called.
        Display,

        /// Exactly of the given size, and needing no display.
        Offscreen,
    };

    /// Throws `DeviceError`.
    GlWindow(Place place, const DisplaySettings& settings, Size shape);

    SDL_Window* get() const { return window_.get(); }

private:
    static Uint32 chooseVideoDriver(Place place);
    static std::string videoFailure();

    SdlSubsystem video_;
    CHandle<SDL_Window, SDL_DestroyWindow> window_;
    CHandle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace engine
