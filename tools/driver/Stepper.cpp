/*
 * Plays touches and waiting as whole frames, with runFrame as the one place where the clock moves.
 */
#include "driver/Stepper.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"

namespace zivrel::driver {

using namespace engine;

void Stepper::runFrame() {
    Engine& engine = Engine::current();
    engine.awaitWorkers();
    clock_->advance(1 / kFramesPerSecond);
    engine.update();
    engine.endFrame();
}

void Stepper::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.005 is none.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) runFrame();
}

void Stepper::tap(Vec2 point) {
    touches().down(point);
    runFrame();
    touches().up(point);
    runFrame();
}

void Stepper::drag(Vec2 from, Vec2 to, double seconds) {
    touches().down(from);
    // At least one step, so that a drag of no duration still reaches its end. The last move has no
    // frame after it here.
    const long steps = std::max(1L, std::lround(seconds * kFramesPerSecond));
    for (long step = 1; step <= steps; ++step) {
        runFrame();
        touches().move(from + (to - from) * (static_cast<float>(step) / steps));
    }
}

void Stepper::swipe(Vec2 from, Vec2 to, double seconds) {
    drag(from, to, seconds);
    touches().up(to);
    runFrame();
}

}  // namespace zivrel::driver
