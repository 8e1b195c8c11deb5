/*
 * Turns the loosely typed entries of a particle file into a recipe, or refuses them as a whole.
 * Small readers fetch single numbers, means with their variance and colours, and share one flag
 * that records whether a number was out of range. The flag is judged only after the last entry has
 * been read.
 */
#include "engine/effects/ParticleRecipe.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kLargestNumber = 1e6;
constexpr int kBlendOne = 1;

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(const ValueMap& entries) {
    bool sound = true;
    const auto number = [&](const std::string& key) {
        const auto entry = entries.find(key);
        const double value = entry == entries.end() ? 0 : entry->second.asDouble();
        // NaN fails this comparison too. Once a number has failed, it and the later ones read as
        // 0, so the casts to float and int stay in range.
        sound &= std::abs(value) <= kLargestNumber;
        return sound ? static_cast<float>(value) : 0;
    };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
    const auto color = [&](const std::string& key) {
        const auto channel = [&](const char* name) {
            // For "startColor" and "Red" the keys are "startColorRed" and "startColorVarianceRed".
            return Spread{number(key + name), number(key + "Variance" + name)};
        };
        return ColorSpread{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };

    const auto picture = entries.find("textureFileName");
    // A missing entry reads as 0 and so means gravity. Anything but 0 is taken for radius at
    // first, and values other than 1 are refused below.
    const float emitterType = number("emitterType");
    const ParticleRecipe recipe{
        .picture = picture == entries.end() ? "" : picture->second.asString(),
        .additive = number("blendFuncDestination") == kBlendOne,
        .maxParticles = static_cast<int>(number("maxParticles")),
        .duration = number("duration"),
        .motion = emitterType == 0 ? Motion::Gravity : Motion::Radius,
        .lifespan = spread("particleLifespan"),
        .angle = spread("angle"),
        .x = {0, number("sourcePositionVariancex")},
        .y = {0, number("sourcePositionVariancey")},
        .startSize = spread("startParticleSize"),
        .finishSize = spread("finishParticleSize"),
        .startSpin = spread("rotationStart"),
        .finishSpin = spread("rotationEnd"),
        .startColor = color("startColor"),
        .finishColor = color("finishColor"),
        .gravity = {number("gravityx"), number("gravityy")},
        .speed = spread("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .startRadius = spread("maxRadius"),
        .finishRadius = spread("minRadius"),
        .degreesPerSecond = spread("rotatePerSecond"),
    };

    // As missing entries read as 0, a file without a particle count or a lifespan ends here.
    const bool emits = recipe.maxParticles > 0 && recipe.maxParticles <= kMostParticles && recipe.lifespan.mean > 0;
    if (!sound || !emits || recipe.picture.empty() || (emitterType != 0 && emitterType != 1)) return std::nullopt;
    return recipe;
}

}  // namespace engine
