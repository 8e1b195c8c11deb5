#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"

namespace zivrel {

struct DesktopSettings {
    /// Empty for the user's own.
    std::string dataDir;
    int width = 640;
};

/// Plays the game in a window until that is closed, and gives the exit code. What keeps the game from starting is
/// logged in one line, before any save is touched. `beforeLaunch` runs once there is an engine: it is the moment to
/// install the host's services.
int playInWindow(std::unique_ptr<engine::Application> application, const DesktopSettings& settings,
                 const std::function<void()>& beforeLaunch);

}  // namespace zivrel
