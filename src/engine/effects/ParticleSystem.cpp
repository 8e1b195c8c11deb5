/*
 * Plays a recipe as a node. An update moves the living particles, removes the expired ones and
 * then emits new ones, so that places just freed can be filled in the same frame. A particle draws
 * its random values once, at birth; its size, spin and colour then follow from its age alone.
 * Drawing changes nothing and reads the state that the last update left.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pictures.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

// Keeps the rate of emission and the share of life that has passed from dividing by zero.
constexpr float kShortestLife = 0.001f;

ParticleRecipe loadRecipe(const std::string& file) {
    const auto entries = loadPropertyListAsset(file);
    const auto recipe = entries ? ParticleRecipe::parse(*entries) : std::nullopt;
    if (entries && !recipe) logError("malformed particle file: {}", file);
    // The default recipe has no picture and a duration of 0, so its emission ends in the first
    // update without a birth.
    return recipe.value_or(ParticleRecipe());
}

Vec2 heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : recipe_(loadRecipe(file)), random_(newSeed()) {
    if (!recipe_.picture.empty()) picture_ = findPicture(recipe_.picture);
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
}

void ParticleSystem::setTotalParticles(int count) {
    recipe_.maxParticles = std::clamp(count, 0, ParticleRecipe::kMostParticles);
    // Births are appended, so shrinking drops the youngest particles.
    if (getParticleCount() > recipe_.maxParticles) particles_.resize(recipe_.maxParticles);
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) move(particle, seconds);
    // Whatever remains is younger than its lifespan, which keeps interpolated values between start
    // and finish.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    if (emitting_) emit(seconds);
    if (!emitting_ && particles_.empty() && removesItself_) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    // The last step is cut to end at the duration: with 0.75 of 1 second elapsed, a step of 0.5
    // counts as 0.25. A negative duration never gets here.
    if (recipe_.duration >= 0 && elapsed_ + seconds >= recipe_.duration) {
        seconds = recipe_.duration - elapsed_;
        emitting_ = false;
    }
    elapsed_ += seconds;
    // Without a picture no particle is ever born, which is why draw may use the picture unchecked.
    if (!picture_) return;

    // At this rate births and deaths balance at the most particles allowed.
    owed_ += seconds * recipe_.maxParticles / std::max(recipe_.lifespan.mean, kShortestLife);
    // Fractions carry over to the next frame. With at most 100 particles, a mean life of 2 seconds
    // and a step of 0.05 seconds, 2.5 are owed: two are born and 0.5 stays.
    for (; owed_ >= 1 && getParticleCount() < recipe_.maxParticles; --owed_) {
        // A step of 0 leaves a flying particle at its place of birth, but puts a circling one on
        // its radius, which makeParticle does not do.
        move(particles_.emplace_back(makeParticle()), 0);
    }
    // While the system is full, births owed would pile up and come out in a burst as soon as
    // places were free.
    owed_ = std::min(owed_, 1.0f);
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const auto draw = [this](ParticleRecipe::Spread spread) {
        return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
    };
    const float angle = draw(recipe_.angle);
    Particle particle{
        .age = 0,
        .lifespan = std::max(draw(recipe_.lifespan), kShortestLife),
        .position = Vec2{draw(recipe_.x), draw(recipe_.y)},
        .velocity = heading(angle) * draw(recipe_.speed),
        .radialAcceleration = draw(recipe_.radialAcceleration),
        .tangentialAcceleration = draw(recipe_.tangentialAcceleration),
        .angle = angle,
        .degreesPerSecond = draw(recipe_.degreesPerSecond),
        .radius = {draw(recipe_.startRadius), draw(recipe_.finishRadius)},
        .size = {std::max(draw(recipe_.startSize), 0.0f), std::max(draw(recipe_.finishSize), 0.0f)},
        .spin = {draw(recipe_.startSpin), draw(recipe_.finishSpin)},
    };
    // A negative finishing size is the files' way of saying 'as at the start'.
    if (recipe_.finishSize.mean < 0) particle.size.finish = particle.size.start;
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel) {
        particle.color[channel] = {std::clamp(draw(recipe_.startColor[channel]), 0.0f, 1.0f),
                                   std::clamp(draw(recipe_.finishColor[channel]), 0.0f, 1.0f)};
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (recipe_.motion == ParticleRecipe::Motion::Radius) {
        particle.angle += particle.degreesPerSecond * seconds;
        // The position follows from angle and radius alone, so velocity and accelerations play no
        // part in this motion.
        particle.position = heading(particle.angle) * particle.now(particle.radius);
        return;
    }
    const float distance = particle.position.length();
    // At the very centre there is no outward direction, and the division would be by zero.
    const Vec2 outwards = distance > 0 ? particle.position / distance : Vec2();
    // A quarter turn anticlockwise: (1, 0) becomes (0, 1).
    const Vec2 around(-outwards.y, outwards.x);
    particle.velocity +=
        (recipe_.gravity + outwards * particle.radialAcceleration + around * particle.tangentialAcceleration) * seconds;
    particle.position += particle.velocity * seconds;
}

void ParticleSystem::draw(DrawList& list, const Placement& at) {
    for (const Particle& particle : particles_) {
        const auto channel = [&](int index) {
            // Both ends of the course were clamped to 0 to 1 at birth, so the result fits a byte.
            return static_cast<std::uint8_t>(std::lround(255 * particle.now(particle.color[index])));
        };
        const Size canvas = picture_->size();
        // The size is the side of a square whatever the canvas: at size 16, a canvas of 64 by 32
        // is scaled by 0.25 and 0.5. The transforms below apply from right to left, so the picture
        // is centred before it is scaled and turned.
        const float size = particle.now(particle.size);
        const Transform place =
            Transform::translation(particle.position) * Transform::rotation(particle.now(particle.spin)) *
            Transform::scaling(size / canvas.width, size / canvas.height) * Transform::translation(-canvas.center());
        list.addFrame({at.transform * place, at.color * Color{channel(0), channel(1), channel(2), channel(3)}, at.clip},
                      *picture_, recipe_.additive ? Shading::Additive : Shading::Normal);
    }
}

}  // namespace engine
