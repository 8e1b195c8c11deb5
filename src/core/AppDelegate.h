#pragma once

#include "engine/Application.h"

namespace zivrel {

/// The game as its host sees it: hand one to `Engine::launch`.
class AppDelegate : public engine::Application {
public:
    engine::DisplaySettings displaySettings() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace zivrel
