/*
 * Runs the game in a desktop window through SDL. The loop hands waiting events on as touches, keys
 * and text, then lets the engine update, draw and end the frame, and sleeps until the next one is
 * due. While the window is minimised it waits for events and runs no frames. The picture keeps the
 * design's proportions inside whatever size the window has, and the same letterbox calculation
 * places the drawing and maps the mouse back to design points.
 */
#include "engine/backend/GameWindow.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/GlWindow.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

/// The smallest window, as a part of the design size.
constexpr float kSmallestScale = 0.2f;

// Takes the SDL function as an argument because the window's size in its own units and its size in
// pixels can differ.
Size measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// An input method must catch keys only while there is somewhere to type.
void syncTextInput() {
    const bool wanted = textInput().isActive();
    // SDL is called only on a change, not in each frame.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

GameWindow::GameWindow(const DisplaySettings& settings, float visibleWidth)
    : visibleSize_{visibleWidth, settings.designResolution.height},
      frameInterval_(settings.frameInterval),
      window_(std::make_unique<GlWindow>(GlWindow::Place::Display, settings, visibleSize_)),
      renderer_(std::make_shared<GlRenderer>()) {
    // A design height of 640 gives a smallest height of 128.
    SDL_SetWindowMinimumSize(window_->get(), std::lround(visibleSize_.width * kSmallestScale),
                             std::lround(visibleSize_.height * kSmallestScale));
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Asks the swap to wait for the display. It applies to the current OpenGL context, so the
    // window has to exist first.
    SDL_GL_SetSwapInterval(1);
    fitViewport();
}

GameWindow::~GameWindow() = default;

// An engine takes its backends when it is constructed, so they must be equipped before that.
void GameWindow::equip(Backends& backends) const {
    backends.screenSize = visibleSize_;
    backends.renderer = renderer_;
    backends.audio = openMixerAudioDevice();
}

void GameWindow::run(Engine& engine) {
    const auto interval = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(frameInterval_));
    SDL_ShowWindow(window_->get());
    for (auto due = Steady::now(); !closed_ && !director().hasEnded();) {
        SDL_Event event;
        if (minimised_) {
            // Blocks until something happens, then goes round again so that a close or a restore
            // is noticed.
            if (SDL_WaitEvent(&event)) handle(event, engine);
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event, engine);
        runFrame(engine);
        // Where the swap waits for the display, there is nothing left to wait for here.
        due = std::max(due + interval, Steady::now());
        // `due` is at least the present, so lost time is not made up: with an interval of 16 ms
        // and a frame of 40 ms the next frame starts at once, and the one after is due 16 ms
        // later.
        std::this_thread::sleep_until(due);
    }
    // Also reached when the window is closed while minimised, in which case the engine has already
    // been told once.
    engine.enterBackground();
}

void GameWindow::runFrame(Engine& engine) {
    fitViewport();
    engine.update();
    // After the update, which may have opened or closed a text field.
    syncTextInput();
    renderer_->render(engine.draw());
    SDL_GL_SwapWindow(window_->get());
    engine.endFrame();
}

void GameWindow::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            // Only a flag: the events still queued are handled, and unless minimised one more
            // frame runs before the loop ends.
            closed_ = true;
            return;
        case SDL_WINDOWEVENT:
            return handleWindow(event.window.event, engine);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return handleMouse(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return handleKeyboard(event);
    }
}

void GameWindow::handleWindow(int change, Engine& engine) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) {
        minimised_ = true;
        // Told at once, because no frame will run until the window is back.
        engine.enterBackground();
    } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) {
        minimised_ = false;
        engine.enterForeground();
    }
}

// SDL reports the first finger on a touch screen as the mouse too.
void GameWindow::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) return touches().move(toDesignPoint(event.motion.x, event.motion.y));
    if (event.button.button != SDL_BUTTON_LEFT) return;

    const Vec2 point = toDesignPoint(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        // Passed on wherever it happens, so that a drag which leaves the picture still ends. A
        // press counts only inside the picture, not on the bars beside it.
        touches().up(point);
    } else if (Rect::of(visibleSize_).contains(point)) {
        touches().down(point);
    }
}

void GameWindow::handleKeyboard(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) return textInput().insert(event.text.text);

    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYUP) {
        director().releaseKey(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::Back : Key::Other);
    } else if (key == SDLK_BACKSPACE) {
        // Acts on the press, which SDL repeats while the key is held, so holding it deletes on.
        textInput().deleteBackward();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        textInput().finish();
    }
}

void GameWindow::fitViewport() {
    const Rect viewport = letterbox(visibleSize_, measure(SDL_GL_GetDrawableSize, window_->get()));
    // The second argument is pixels per design unit: a viewport 1280 pixels high for a design
    // height of 640 gives 2.
    renderer_->setViewport(viewport, viewport.height / visibleSize_.height);
}

// The mouse is reported in the window's units, which on a high-DPI display are not its pixels.
Vec2 GameWindow::toDesignPoint(int x, int y) const {
    const Size window = measure(SDL_GetWindowSize, window_->get());
    const Rect picture = letterbox(visibleSize_, window);
    // SDL counts y downwards from the top, the design upwards from the bottom. In a window 100
    // high, y = 0 becomes 99.5 and y = 99 becomes 0.5; for a picture that fills this height and a
    // design height of 200, these scale to 199 and 1.
    const Vec2 middleOfPixel(x + 0.5f, window.height - y - 0.5f);
    return (middleOfPixel - picture.origin()) * (visibleSize_.height / picture.height);
}

}  // namespace engine
