#pragma once

#include <vector>

#include "battle/BattleCharaController.h"
#include "battle/BattleEffect.h"
#include "battle/BattleHitBar.h"
#include "battle/BattleLife.h"
#include "battle/BattleSkillMenu.h"
#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// The duel for the man whom the fishing scene, or the simulator, handed over in the save data. Each touch stops the
/// hit-bar's arrow: a hit draws him a step closer, a miss adds to his discomfort. She has won when he reaches her and
/// lost when the meter is full; the popup of either end leads out of the scene.
class BattleLayer : public Creatable<BattleLayer, QJBaseLayer> {
public:
    bool init() override;

    /// Uses the skill in that equipment slot, from 1: its cut-in plays, and then it takes effect.
    void setSkill(int slot);

protected:
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    // Setting up.

    static int getHitBitCount(bool nusi);
    bool checkTypeMatch() const;
    void initRandomParam();
    void initBackLayer();
    void initBackRoad();
    void initMainMenu();
    void initMenu();
    void addDebugButton(const std::string& title, float y, int tag, std::function<void()> action);
    void initCustomEvent();
    void initTapIcon();
    void initHitBar(int hits);
    void initSkillMenu();
    void initCharaController(bool nusi, int enemyId, int hits);
    void initBattleEffect();
    void initLife();

    // The course of the battle.

    bool checkShowTutorial();
    void showTutorial(int id);
    void closeTutorial() { startPrepareBattle(); }
    void startPrepareBattle();
    void startBattle();
    void stopBattle();
    void setMenuEnabled(bool enabled);
    void hitBarCallback(BattleHitBar*, bool hit) { checkHit(hit); }
    void checkHit(bool hit);
    void endBattleEffectCallback(BattleEffect::Type type);
    void applySkill();
    void after(float seconds, Action step);

    // Its two ends.

    bool isLastMan() const;
    void enemyGetEvent();
    void setComplete();
    void charaGet();
    bool setDBBattleResult();
    bool setDBBattleResultNusi();
    void showGetPopup(bool starNew, bool last);
    void lifeEmptyCallback(BattleLife* sender);
    void setEpcape();
    void showNGPopup();

    // Commands to the parts of the scene.

    void startInitCharaMove() { charas_->startInitMove(); }
    void startCharaBattleAction() { charas_->startCharaBattleAction(); }
    void stopCharaBattleAction() { charas_->stopCharaBattleAction(); }
    void moveEnemy(int step) { charas_->moveEnemyChara(step); }
    void escapeEnemy() { charas_->escapeEnemyChara(); }
    void setEnemyCharaMiss() { charas_->setMissEnemyChara(); }
    void setMainCharaHit() { charas_->setHitMainChara(); }
    void setMainCharaMiss() { charas_->setMissMainChara(); }
    void setMainCharaEscape() { charas_->setEscapeMainChara(); }
    void setMainCharaComplete() { charas_->setCompleteMainChara(); }

    void startShowInitLife() { life_->startShow(); }
    void startShowInitLifeExtra() { life_->startShowFourLife(); }
    void addLife() { life_->addLife(); }
    void removeLife(int count) { life_->removeLife(count); }

    void showHitArrow() { hitBar_->showArrow(); }
    void startHitArrow() { hitBar_->startArrow(); }
    void stopHitArrow() { hitBar_->stopArrow(); }
    void pauseHitArrow() { hitBar_->pauseArrow(); }
    void endHitArrow() { hitBar_->endArrow(); }
    void createHitBit() { hitBar_->recreateHitBit(); }
    bool setHitArrowSpeedDown(int levels) { return hitBar_->setSpeedDown(levels); }
    void setHitBitWidthUp(int level) { hitBar_->setBitWidthUp(level); }

    void startLogo() { effects_->moveStartLogo(); }
    void startGetLogo() { effects_->startShowGetLogo(); }
    void startNGLogo() { effects_->startShowNGLogo(); }
    void startNewLogo() { effects_->startShowNewLogo(); }
    void startMatchTypeLogo() { effects_->startMatchTypeLogo(); }
    void startPointUpLogo() { effects_->startPointUpLogo(); }
    void startSkillEffect(int skillId) { effects_->startSkillEffect(skillId); }

    void showSkillMenu() { skillMenu_->showSlide(); }
    void hideTapIcon() { tapIcon_->setVisible(false); }
    void startShowBackRoad();
    void startBackParticle();
    void stopBackParticle();

    int enemyId_ = 0;
    int hitCount_ = 0;
    int hitBitCount_ = 0;
    int skillId_ = 0;
    bool battleRunning_ = false;
    bool cutInUp_ = false;  ///< A skill's cut-in covers the screen.
    bool starNew_ = false;
    bool nusi_ = false;
    float pointRate_ = 0;  ///< 0 without the points-up skill.
    bool typeMatch_ = false;
    int defence_ = 0;
    int points_ = 0;

    Sprite* road_ = nullptr;
    Sprite* tapIcon_ = nullptr;
    BattleHitBar* hitBar_ = nullptr;
    BattleSkillMenu* skillMenu_ = nullptr;
    std::vector<Button*> debugButtons_;

    // These come with the start timeline.
    BattleCharaController* charas_ = nullptr;
    BattleEffect* effects_ = nullptr;
    BattleLife* life_ = nullptr;
};

}  // namespace zivrel
