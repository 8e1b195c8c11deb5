#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/DataFolder.h"

namespace zivrel {

/// The running game inside a Java host, which owns the screen and the frame loop.
class JniGame {
public:
    struct Settings {
        std::string dataDir;

        /// In pixels.
        engine::Size screen;

        /// Whether an OpenGL ES 3 context is current on the calling thread. Without one nothing is drawn.
        bool hasContext = false;
    };

    /// Launches the application. Throws `DeviceError` when the data folder or the context can't be used, and then
    /// leaves the application with the caller for another try.
    JniGame(JavaVM& machine, std::unique_ptr<engine::Application>& application, const Settings& settings);

    /// False once the game has asked to end.
    bool runFrame();

    /// From pixels counted from the top left to design points.
    engine::Vec2 toPoints(engine::Vec2 pixel) const;

private:
    engine::DataFolder dataFolder_;
    engine::Size screen_;
    float pixelsPerPoint_;
    engine::Engine engine_;
};

}  // namespace zivrel
