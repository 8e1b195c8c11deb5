/*
 * Loads a particle file, places it and hangs it on a layer, where the tag is the only handle for
 * later removal or change. Both ways of showing share one helper and differ only in whether the
 * effect removes itself.
 */
#include "toolkit/QJParticle.h"

#include "engine/effects/ParticleSystem.h"

namespace zivrel {
namespace {

ParticleSystem* addSystem(const std::string& file, Node* layer, Vec2 position, float scale, int z, int tag) {
    ParticleSystem* system = ParticleSystem::create(file);
    system->setPosition(position);
    system->setScale(scale);
    // Without a layer the unattached system comes back, so `showOnce` can still chain its call.
    return layer ? layer->addChild(system, z, tag) : system;
}

}  // namespace

void QJParticle::showOnce(const std::string& file, Node* layer, Vec2 position, float scale, int z, int tag) {
    addSystem(file, layer, position, scale, z, tag)->setAutoRemoveOnFinish(true);
}

void QJParticle::showForever(const std::string& file, Node* layer, Vec2 position, float scale, int z, int tag) {
    addSystem(file, layer, position, scale, z, tag);
}

void QJParticle::removeParticle(Node* layer, int tag) {
    if (layer) layer->removeChildByTag(tag);
}

// Several effects may share a tag, so this removes until the tag finds nothing.
void QJParticle::removeParticleAll(Node* layer, int tag) {
    while (layer && layer->getChildByTag(tag)) removeParticle(layer, tag);
}

void QJParticle::changeParticleMaxCount(Node* layer, int maxCount, int tag) {
    if (auto* system = layer ? layer->getChildByTag<ParticleSystem>(tag) : nullptr) system->setTotalParticles(maxCount);
}

}  // namespace zivrel
