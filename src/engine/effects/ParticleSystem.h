#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/effects/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// Emits particles from its position while it is on stage; they move and scale with the node. A missing or malformed
/// file is reported and gives a system that finishes at once, so `create` is never null.
class ParticleSystem : public Creatable<ParticleSystem, Node> {
public:
    explicit ParticleSystem(const std::string& file);

    /// Leaves its parent when the emission is over and the last particle has gone.
    void setAutoRemoveOnFinish(bool removes) { removesItself_ = removes; }

    /// Clears the particles and starts the emission anew.
    void resetSystem();

    /// Ends the emission; the particles live out their time.
    void stopSystem() { emitting_ = false; }
    bool isActive() const { return emitting_; }

    /// The most that live at once. The rate of emission follows it.
    int getTotalParticles() const { return recipe_.maxParticles; }
    void setTotalParticles(int count);
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void draw(DrawList& list, const Placement& at) override;

private:
    /// A value that changes evenly over a particle's life.
    struct Course {
        float start, finish;
    };

    struct Particle {
        float age, lifespan;
        Vec2 position, velocity;
        float radialAcceleration, tangentialAcceleration;
        float angle, degreesPerSecond;
        Course radius, size, spin;
        std::array<Course, 4> color;

        float now(Course course) const { return course.start + (course.finish - course.start) * age / lifespan; }
    };

    void onEnter() override { schedule(&ParticleSystem::update); }
    void update(float seconds);
    void emit(float seconds);
    Particle makeParticle();
    void move(Particle& particle, float seconds) const;

    ParticleRecipe recipe_;
    Ref<SpriteFrame> picture_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
