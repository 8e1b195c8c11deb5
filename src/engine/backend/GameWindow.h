#pragma once

#include <memory>

#include "engine/Application.h"
#include "engine/Backends.h"

union SDL_Event;

namespace engine {

class Engine;
class GlRenderer;
class GlWindow;

/// A game's window on a desktop, and the frame loop that runs in it. The picture keeps its shape between bars. The
/// mouse or a touch is the finger, Escape is Back, and a minimised window is in the background.
/// It must outlive the engine that it equips, and everything is called on the thread that made it.
class GameWindow {
public:
    /// `visibleWidth` is in design points. Throws `DeviceError`.
    GameWindow(const DisplaySettings& settings, float visibleWidth);
    ~GameWindow();

    /// Adds the screen and the machine's sound device, if it has one.
    void equip(Backends& backends) const;

    /// Runs frames until the window is closed or the game ends itself, and then sends the game to the background.
    void run(Engine& engine);

private:
    void runFrame(Engine& engine);
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindow(int change, Engine& engine);
    void handleMouse(const SDL_Event& event);
    void handleKeyboard(const SDL_Event& event);
    void fitViewport();
    Vec2 toDesignPoint(int x, int y) const;

    Size visibleSize_;
    double frameInterval_;
    std::unique_ptr<GlWindow> window_;
    std::shared_ptr<GlRenderer> renderer_;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace engine
