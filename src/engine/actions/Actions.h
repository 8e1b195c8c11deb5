#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Tween.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

// The vocabulary of timelines. Any callable that takes no arguments is a step too:
//
//     runAction(sequence(easeOut(moveTo(0.4f, home), 2), delay(0.5f), [this] { arrived(); }));
//
// Inside a node, write the qualified name (`engine::hide()`) where a member has the same one.

namespace engine {

class SpriteFrame;

Tween delay(float seconds);
Tween moveTo(float seconds, Vec2 position);
Tween moveBy(float seconds, Vec2 offset);
Tween jumpTo(float seconds, Vec2 position, float height, int jumps);
Tween jumpBy(float seconds, Vec2 offset, float height, int jumps);
Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);
Tween rotateTo(float seconds, float degrees);
Tween rotateBy(float seconds, float degrees);
Tween fadeTo(float seconds, int opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);

/// Hides and shows the node `blinks` times. Stopping it half-way gives the node back the visibility it had at the
/// start.
Tween blink(float seconds, int blinks);

/// Shows the frames on a sprite one after another; the last one stays.
Tween animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);

Tween easeIn(const Tween& tween, float rate);
Tween easeOut(const Tween& tween, float rate);
Tween easeBackOut(const Tween& tween);
Tween easeBounceOut(const Tween& tween);

Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// One step after another; time left over from a step goes to the next.
Action sequence(std::vector<Action> steps);

/// All at once; ends with the longest.
Action spawn(std::vector<Action> strands);

Action repeat(Action action, int times);
Action repeatForever(Action action);

template <class First, class Second, class... Rest>
Action sequence(First first, Second second, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

template <class First, class Second, class... Rest>
Action spawn(First first, Second second, Rest... rest) {
    return spawn(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

}  // namespace engine
