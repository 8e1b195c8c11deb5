#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

/// What a particle file says. Angles of flight are degrees anticlockwise from the right; spins are clockwise.
struct ParticleRecipe {
    static constexpr int kMostParticles = 10000;

    /// A value that each particle draws anew, evenly from within `variance` of the mean.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// Red, green, blue and opacity, from 0 to 1.
    using ColorSpread = std::array<Spread, 4>;

    enum class Motion { Gravity, Radius };

    std::string picture;
    bool additive = false;
    int maxParticles = 0;

    /// Seconds of emission; negative for ever.
    float duration = 0;

    Motion motion = Motion::Gravity;
    Spread lifespan, angle, x, y;
    Spread startSize, finishSize, startSpin, finishSpin;
    ColorSpread startColor, finishColor;

    // Gravity: particles fly.
    Vec2 gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;

    // Radius: particles circle the emitter.
    Spread startRadius, finishRadius, degreesPerSecond;

    /// Nothing when the entries describe no emitter or hold a number out of all proportion.
    static std::optional<ParticleRecipe> parse(const ValueMap& entries);
};

}  // namespace engine
