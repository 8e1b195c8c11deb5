/*
 * Builds the engine on the screen the Java side describes, then advances it one frame per call.
 * The settings become a set of backends, with a renderer opened only when a context is current.
 */
#include "host/jni/JniGame.h"

#include "engine/backend/ContextRenderer.h"
#include "engine/backend/DeviceError.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/backend/System.h"
#include "engine/scene/Director.h"
#include "host/jni/JniHost.h"

namespace zivrel {

using namespace engine;

namespace {

Backends backendsFor(const JniGame::Settings& settings, float pixelsPerPoint) {
    if (Rect::of(settings.screen).isEmpty()) throw DeviceError("the screen has no size");
    Backends backends = systemBackends();
    backends.screenSize = settings.screen;
    backends.writablePath = settings.dataDir;
    backends.audio = openMixerAudioDevice();
    if (settings.hasContext) backends.renderer = openContextRenderer(Rect::of(settings.screen), pixelsPerPoint);
    return backends;
}

}  // namespace

// The initializers depend on the order of the members: the scale needs the screen, and the engine
// needs both. A screen 1920 pixels high with a design height of 960 gives a scale of 2.
JniGame::JniGame(JavaVM& machine, std::unique_ptr<Application>& application, const Settings& settings)
    : dataFolder_(settings.dataDir),
      screen_(settings.screen),
      pixelsPerPoint_(screen_.height / application->displaySettings().designResolution.height),
      engine_(backendsFor(settings, pixelsPerPoint_)) {
    // Installed before the launch, so that the application can reach the host while it starts.
    installHost(std::make_shared<JniHost>(machine));
    if (!engine_.launch(std::move(application))) throw DeviceError("the game could not be launched");
}

bool JniGame::runFrame() {
    engine_.update();
    if (Renderer& renderer = *engine_.backends().renderer; renderer.isLive()) renderer.render(engine_.draw());
    engine_.endFrame();
    return !director().hasEnded();
}

Vec2 JniGame::toPoints(Vec2 pixel) const {
    // The y axis flips: at 1920 pixels high and a scale of 2, pixel (100, 1820) becomes point (50,
    // 50).
    return Vec2(pixel.x, screen_.height - pixel.y) / pixelsPerPoint_;
}

}  // namespace zivrel
