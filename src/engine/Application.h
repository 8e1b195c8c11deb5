#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// What a game asks of the display, before there is one.
struct DisplaySettings {
    struct ContextBits {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
    };

    std::string viewName;
    ContextBits contextBits;
    double frameInterval = 1.0 / 60;

    /// The height always fills the screen; the visible width follows the screen's shape.
    Size designResolution;
};

/// A game, as the engine and its host see it. Everything is called on the main thread.
class Application {
public:
    virtual ~Application() = default;

    virtual DisplaySettings displaySettings() const = 0;

    /// Runs the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
