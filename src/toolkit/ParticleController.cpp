/*
 * Pairs each effect's file name with the tag under which it is put on a layer, then hands both to
 * `QJParticle`. A stop method passes the same layer and tag back. Nothing is remembered here, so
 * the caller must stop an effect on the layer on which it was started.
 */
#include "toolkit/ParticleController.h"

#include "toolkit/QJParticle.h"

namespace zivrel {
namespace {

// The values count up from 5555, so `kTagBack` is 5556 and `kTagSkillResult` is 5563. Another
// child of the same layer should not use one of them, or a stop could find the wrong node.
enum Tag {
    kTagBattleMain = 5555,
    kTagBack,
    kTagSkillFirst,
    kTagSkillSecond,
    kTagChangeCostume,
    kTagBackLight,
    kTagCleaning,
    kTagHitBar,
    kTagSkillResult,
};

}  // namespace

void ParticleController::startBattleMain(Node* layer, int number, Vec2 position, int z) {
    // The number is padded to two digits: 3 loads "par_battle_main03.plist".
    QJParticle::showOnce(format("par_battle_main{:02}.plist", number), layer, position, 1, z, kTagBattleMain);
}

void ParticleController::stopBattleMain(Node* layer) {
    QJParticle::removeParticle(layer, kTagBattleMain);
}

void ParticleController::startBattleBack(Node* layer, int number, Vec2 position, int z) {
    QJParticle::showOnce(format("par_battle_back{:02}.plist", number), layer, position, 1, z, kTagBack);
}

void ParticleController::startWhiteCercle(Node* layer, Vec2 position, int z) {
    // Repeats until it is stopped, unlike the numbered back effects, which are shown once.
    QJParticle::showForever("par_whiteCercle.plist", layer, position, 1, z, kTagBack);
}

void ParticleController::stopBattleBack(Node* layer) {
    QJParticle::removeParticle(layer, kTagBack);
}

void ParticleController::startSkill(Node* layer, int, Vec2 position, int z) {
    // Two files make up the effect. Each has its own tag, so that the stop can find and remove
    // both.
    QJParticle::showOnce("par_battle_skill01.plist", layer, position, 1, z, kTagSkillFirst);
    QJParticle::showOnce("par_battle_skill02.plist", layer, position, 1, z, kTagSkillSecond);
}

void ParticleController::stopSkill(Node* layer) {
    QJParticle::removeParticle(layer, kTagSkillFirst);
    QJParticle::removeParticle(layer, kTagSkillSecond);
}

// This effect and the ones below have no stop operation here.
void ParticleController::changeCostume(Node* layer, Vec2 position, int z) {
    QJParticle::showOnce("par_equip_change01.plist", layer, position, 1, z, kTagChangeCostume);
}

void ParticleController::backLight(Node* layer, Vec2 position, int z, float scale) {
    QJParticle::showOnce("par_back_light01.plist", layer, position, scale, z, kTagBackLight);
}

void ParticleController::cleaning(Node* layer, Vec2 position, int z, float scale) {
    QJParticle::showOnce("par_cleaning.plist", layer, position, scale, z, kTagCleaning);
}

void ParticleController::hitbar01(Node* layer, Vec2 position, int z, float scale) {
    QJParticle::showOnce("par_battle_hitbar01.plist", layer, position, scale, z, kTagHitBar);
}

// Shares its tag with `skillSpeedDown`, so the tag does not tell the two results apart.
void ParticleController::skillBitWidthUp(Node* layer, Vec2 position, int z) {
    QJParticle::showOnce("par_battle_skill_bitwide.plist", layer, position, 1, z, kTagSkillResult);
}

void ParticleController::skillSpeedDown(Node* layer, Vec2 position, int z) {
    QJParticle::showOnce("par_battle_skill_speeddown.plist", layer, position, 1, z, kTagSkillResult);
}

}  // namespace zivrel
