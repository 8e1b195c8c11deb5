/*
 * Opens an offscreen GL window as tall as the game's design resolution and as wide as the caller
 * asks, with a renderer that fills it.
 */
#include "bench/Display.h"

#include "core/AppDelegate.h"

namespace zivrel::bench {

using namespace engine;

// Members are initialised in declaration order: the window needs the size, and the renderer
// follows once the window exists.
Display::Display(int width)
    : size_{static_cast<float>(width), AppDelegate().displaySettings().designResolution.height},
      window_(GlWindow::Place::Offscreen, AppDelegate().displaySettings(), size_),
      renderer_(std::make_shared<GlRenderer>()) {
    renderer_->setViewport(Rect::of(size_), 1);
}

std::string Display::driverName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Display::present() {
    SDL_GL_SwapWindow(window_.get());
    glFinish();
}

}  // namespace zivrel::bench
