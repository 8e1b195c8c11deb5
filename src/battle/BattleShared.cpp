/*
 * Switches the battle's charm and its exit between the real game and the simulator by one debug
 * flag in gdm().
 */
#include "battle/BattleShared.h"

#include "core/Game.h"

namespace zivrel {

int battleCharm() {
    return gdm()->isDebugBattleSimuOn() ? gdm()->getDebugBattleCharm() : wornCostumeInfo().charm;
}

void leaveBattle(const std::function<void()>& goToDestination) {
    if (!gdm()->isDebugBattleSimuOn()) return goToDestination();
    gdm()->setDebugBattleSimuOn(false);
    gts()->toBattleSimuScene();
}

}  // namespace zivrel
