/*
 * Puts the heroine and the man on one layer and runs the particles around them. init() has to come
 * first, because the commands go straight to heroine_ and man_, which are null until then. The
 * aura's z-order of 6 keeps it behind both characters, who stand at 10 and 20.
 */
#include "battle/BattleCharaController.h"

#include "battle/BattleShared.h"
#include "core/Game.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum { kTagHeroine = 0, kTagMan = 1 };
enum { kZBackParticle = 5, kZAura = 6, kZHeroine = 10, kZMan = 20 };

constexpr int kPullingAura = 1;
constexpr Vec2 kAuraPlace{-220, 870};

}  // namespace

void BattleCharaController::init(bool nusi, int manId, int hits) {
    initMainChara();
    initEnemyChara(nusi, manId, hits);
}

void BattleCharaController::initMainChara() {
    heroine_ = addChild(BattleCharaMain::create(), kZHeroine, kTagHeroine);
}

void BattleCharaController::initEnemyChara(bool nusi, int manId, int hits) {
    man_ = BattleCharaEnemy::create();
    // His path and sprites are built here from these values, so no command may reach him earlier.
    man_->init(nusi, manId, hits);
    addChild(man_, kZMan, kTagMan);
}

void BattleCharaController::startInitMove() {
    startInitMoveMainChara();
    startInitMoveEnemyChara();
}

void BattleCharaController::startCharaBattleAction() {
    // The aura and her pulling poses start as a pair, and stopCharaBattleAction() ends both.
    startParticle(kPullingAura);
    setPullActionMainChara();
}

void BattleCharaController::stopCharaBattleAction() {
    stopParticle();
    stopPullActionMainChara();
}

void BattleCharaController::startMainParticle(int number) {
    ParticleController::startBattleMain(this, number, fromBottomCenter(kAuraPlace), kZAura);
}

void BattleCharaController::stopMainParticle() {
    ParticleController::stopBattleMain(this);
}

void BattleCharaController::startBackParticle() {
    ParticleController::startWhiteCercle(this, fromBottomCenter(kBackParticlePlace), kZBackParticle);
}

void BattleCharaController::stopBackParticle() {
    ParticleController::stopBattleBack(this);
}

void BattleCharaController::TransitonReturn() {
    leaveBattle([] { gts()->toFishingScene(); });
}

}  // namespace zivrel
