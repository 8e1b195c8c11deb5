/*
 * Builds timeline steps on two mechanisms. A tween's begin function reads the node when its turn
 * comes and gives back a function that sets the node from a progress; a playback takes seconds and
 * returns those it did not use, or nothing while it is still busy. Sequences and repeats share one
 * loop that carries leftover seconds from step to step, while parallel strands are all fed the
 * same seconds. Some playbacks point into the starter that made them, so the action must be kept
 * while it runs.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Apply = Tween::Apply;
using Playback = Action::Playback;

// `std::lerp` gives exactly `to` at 1 and carries on beyond it, so an easing may overshoot.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// A jump is the parabola 4p(1 - p), which is 0 at both ends and 1 in the middle. With 2 jumps and
// height 40, t = 0.25 gives p = 0.5 and a lift of 40; t = 1 gives p = 0, so the node lands on
// `to`. With 0 jumps p stays 0 and the path is straight.
Apply jumping(Node& node, Vec2 to, float height, int jumps) {
    return [&node, from = node.getPosition(), to, height, jumps](float t) {
        const float phase = std::fmod(t * jumps, 1.0f);
        node.setPosition(mix(from, to, t) + Vec2(0, height * 4 * phase * (1 - phase)));
    };
}

Apply turning(Node& node, float degrees) {
    return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

float bounceOut(float t) {
    // Four parabolas of one steepness, each a quarter as high as the one before.
    constexpr float kSpan = 2.75f;
    const auto arc = [x = t * kSpan](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    // Neighbouring arcs meet at 1. For t = 0.5, x is 1.375 and the second arc gives 1 - 0.25 +
    // 0.015625 = 0.765625.
    if (t * kSpan < 1) return arc(0, 1);
    if (t * kSpan < 2) return arc(1.5f, 0.5f);
    if (t * kSpan < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

Action instant(std::function<void(Node&)> change) {
    return Action::startedBy([change = std::move(change)](Action::Stage stage) -> Playback {
        return [&change, stage](double seconds) {
            change(stage.node);
            return seconds;
        };
    });
}

/// Plays `steps` in order, `rounds` times or without end.
Action loop(std::vector<Action> steps, std::optional<int> rounds) {
    return Action::startedBy([steps = std::move(steps), rounds](Action::Stage stage) -> Playback {
        return [&steps, stage, roundsLeft = rounds, next = std::size_t(0),
                playing = Playback()](double seconds) mutable -> std::optional<double> {
            // Lives for one call. The first endless round in a call has nothing to compare with; a
            // later one that leaves as many seconds as the round before took no time, so the rest
            // waits for the next call.
            std::optional<double> atLastTurn;
            while (!steps.empty() && roundsLeft.value_or(1) > 0) {
                // Started only now, so that a tween reads the node as the step before left it.
                if (!playing) playing = steps[next].start(stage);
                const auto left = playing(seconds);
                // A callback in the step may have stopped this very action, and then no further
                // step may run.
                if (!left || stage.stopped) return std::nullopt;
                seconds = *left;
                playing = nullptr;
                if (++next < steps.size()) continue;

                next = 0;
                if (roundsLeft) {
                    --*roundsLeft;
                } else if (std::exchange(atLastTurn, seconds) == seconds) {
                    return std::nullopt;  // An endless round that takes no time must not hang the frame.
                }
            }
            return seconds;
        };
    });
}

}  // namespace

Tween delay(float seconds) {
    return {seconds, [](Node&) -> Apply { return [](float) {}; }};
}

Tween moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Tween moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Tween jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return {seconds, [=](Node& node) { return jumping(node, position, height, jumps); }};
}

Tween jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The target is worked out when the run starts, so a repeated jump moves on from where the
    // last one ended.
    return {seconds, [=](Node& node) { return jumping(node, node.getPosition() + offset, height, jumps); }};
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return {seconds, [to = Vec2(scaleX, scaleY)](Node& node) -> Apply {
                return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float t) {
                    const Vec2 scale = mix(from, to, t);
                    node.setScale(scale.x, scale.y);
                };
            }};
}

Tween rotateTo(float seconds, float degrees) {
    // The remainder lies within -180 to 180, which picks the shorter way round. From 350 to 10 the
    // difference of -340 becomes 20, so the node ends at 370.
    return {seconds, [=](Node& node) { return turning(node, std::remainder(degrees - node.getRotation(), 360.0f)); }};
}

Tween rotateBy(float seconds, float degrees) {
    return {seconds, [=](Node& node) { return turning(node, degrees); }};
}

Tween fadeTo(float seconds, int opacity) {
    return {seconds, [=](Node& node) -> Apply {
                return [&node, from = node.getOpacity(), opacity](float t) {
                    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
                };
            }};
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween blink(float seconds, int blinks) {
    return {seconds, [blinks](Node& node) -> Apply {
                // Owns no node: its deleter puts the visibility back when the last copy of the
                // playback's function goes, whether the blink ended or was stopped. The node must
                // still exist then.
                const std::shared_ptr<Node> restore(&node, [was = node.isVisible()](Node* n) { n->setVisible(was); });
                return [restore, blinks](float t) { restore->setVisible(std::fmod(t * blinks, 1.0f) > 0.5f); };
            }};
}

Tween animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame) {
    const float seconds = secondsPerFrame * frames.size();
    const auto shared = std::make_shared<const std::vector<Ref<SpriteFrame>>>(std::move(frames));
    return {seconds, [shared](Node& node) -> Apply {
                return [sprite = dynamic_cast<Sprite*>(&node), shared](float t) {
                    const int count = static_cast<int>(shared->size());
                    if (!sprite || count == 0) return;
                    // With 4 frames, t = 0.5 picks index 2; t = 1 would pick 4 and is clamped to
                    // 3.
                    sprite->setSpriteFrame((*shared)[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
                };
            }};
}

Tween easeIn(const Tween& tween, float rate) {
    // A rate above 1 starts slowly: at rate 2, half the time shows a quarter of the change. A rate
    // below 1 does the reverse, which `easeOut` relies on.
    return tween.eased([rate](float t) { return std::pow(t, rate); });
}

Tween easeOut(const Tween& tween, float rate) {
    return easeIn(tween, 1 / rate);
}

Tween easeBackOut(const Tween& tween) {
    constexpr float kOvershoot = 1.70158f;  // Ten per cent past the end.
    return tween.eased([](float t) { return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot); });
}

Tween easeBounceOut(const Tween& tween) {
    return tween.eased(bounceOut);
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return loop(std::move(steps), 1);
}

Action repeat(Action action, int times) {
    // With `times` at 0 or less the action is not started and all the seconds are handed back.
    return loop({std::move(action)}, times);
}

Action repeatForever(Action action) {
    return loop({std::move(action)}, std::nullopt);
}

Action spawn(std::vector<Action> strands) {
    return Action::startedBy([strands = std::move(strands)](Action::Stage stage) -> Playback {
        std::vector<Playback> playing;
        for (const Action& strand : strands) playing.push_back(strand.start(stage));
        return [stage, playing = std::move(playing)](double seconds) mutable -> std::optional<double> {
            // The strand that ends last leaves the fewest seconds. If a call of 0.1 finishes
            // strands that needed 0.02 and 0.07, they leave 0.08 and 0.03, and 0.03 is passed on.
            double leastLeft = seconds;
            for (Playback& strand : playing) {
                const auto left = strand(seconds);
                if (stage.stopped) return std::nullopt;
                if (!left) continue;
                leastLeft = std::min(leastLeft, *left);
                // Only marked here, because erasing inside the loop would upset the iteration.
                strand = nullptr;
            }
            std::erase(playing, nullptr);
            return playing.empty() ? std::optional(leastLeft) : std::nullopt;
        };
    });
}

}  // namespace engine
