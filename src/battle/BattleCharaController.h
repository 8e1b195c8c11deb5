/*
 * Gathers the commands for both characters in one place and hands most of them straight on. The
 * man gets his steps, his flight and his faces, the heroine her poses and reactions. Both pointers
 * are set by init(), so it has to run before the other commands.
 */
#pragma once

#include "battle/BattleCharaEnemy.h"
#include "battle/BattleCharaMain.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// The battle's two characters and the aura around the heroine, under one set of commands.
class BattleCharaController : public Creatable<BattleCharaController, Layer> {
public:
    using Layer::init;
    void init(bool nusi, int manId, int hits);

    void startInitMove();
    void startCharaBattleAction();
    void stopCharaBattleAction();

    // A step past the man's last one is ignored by addMove(), so it does no harm here.
    void moveEnemyChara(int step) { man_->addMove(step); }
    void escapeEnemyChara() { man_->moveEscape(); }
    void completeEnemyChara() { man_->setComplete(); }
    // Changes his face alone; he stays where he is and keeps this look until another face replaces
    // it.
    void setMissEnemyChara() { repleceEnemyFace(BattleCharaEnemy::kPutOff); }

    // Hit and miss show for half a second before her straining face returns; escape and complete
    // last.
    void setHitMainChara() { heroine_->setHit(); }
    void setMissMainChara() { heroine_->setMiss(); }
    void setEscapeMainChara() { heroine_->setEscape(); }
    void setCompleteMainChara() { heroine_->setComplete(); }

    void startBackParticle();
    void stopBackParticle();

    /// Back to where the battle came from: the fishing ground or the simulator.
    static void TransitonReturn();

private:
    void initMainChara();
    void initEnemyChara(bool nusi, int manId, int hits);
    void startInitMoveMainChara() { heroine_->startInitMove(); }
    void startInitMoveEnemyChara() { man_->startInitMove(); }
    void setPullActionMainChara() { heroine_->runActionPull(); }
    void stopPullActionMainChara() { heroine_->stopActionPull(); }
    void repleceEnemyFace(int face) { man_->repleceFace(face); }

    void startParticle(int number) { startMainParticle(number); }
    void stopParticle() { stopMainParticle(); }
    void startMainParticle(int number);
    void stopMainParticle();

    BattleCharaMain* heroine_ = nullptr;
    BattleCharaEnemy* man_ = nullptr;
};

}  // namespace zivrel
