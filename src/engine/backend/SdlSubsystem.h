#pragma once

#include <SDL.h>

#include "engine/backend/DeviceError.h"
#include "engine/base/Log.h"

namespace engine {

/// Throws what failed together with SDL's reason.
[[noreturn]] inline void throwSdlError(std::string_view failure) {
    throw DeviceError(format("{} ({})", failure, SDL_GetError()));
}

/// Keeps a part of SDL running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 part, std::string_view failure) : part_(part) {
        if (SDL_InitSubSystem(part) != 0) throwSdlError(failure);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(part_); }

private:
    Uint32 part_;
};

}  // namespace engine
