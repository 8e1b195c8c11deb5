#pragma once

#include <memory>
#include <string>

#include "engine/backend/GlRenderer.h"
#include "engine/backend/GlWindow.h"

namespace zivrel::bench {

/// The game's own GL context and renderer, on a window that needs no display and has one pixel to a point.
class Display {
public:
    explicit Display(int width);

    engine::Size size() const { return size_; }
    const std::shared_ptr<engine::GlRenderer>& renderer() const { return renderer_; }

    /// What the graphics driver calls itself.
    std::string driverName() const;

    /// Swaps, and waits until the last pixel is drawn.
    void present();

private:
    engine::Size size_;
    engine::GlWindow window_;
    std::shared_ptr<engine::GlRenderer> renderer_;
};

}  // namespace zivrel::bench
