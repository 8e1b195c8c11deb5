/*
 * Joins the counts and marks in the save, reached through `gdm()`, with the records of
 * `ParamLoader`, and keeps no state of its own. The small helpers that branch on `nusi` carry the
 * choice between the two kinds of men, so that the sums and searches built on them need no branch.
 * Costume checks work the same way, setting a capacity from the table against stress from the
 * save.
 */
#include "core/Rules.h"

#include <algorithm>

#include "core/InitScene.h"
#include "core/Numbers.h"
#include "core/save/GameDM.h"

namespace zivrel {

int manCount(bool nusi) {
    return nusi ? MAX_MENS_NUSI : MAX_MENS;
}

ENEMY_INFO manInfo(int id, bool nusi) {
    return nusi ? ParamLoader::getEnemyNusiInfo(id) : ParamLoader::getEnemyInfo(id);
}

ENEMY_INFO battleManInfo() {
    return manInfo(gdm()->getBattleEnemy(), gdm()->isBattleEnemyNusi());
}

int catchCount(int id, bool nusi) {
    return nusi ? gdm()->getMensNusiGetCount(id) : gdm()->getMensGetCount(id);
}

bool countCatch(int id, bool nusi) {
    const int count = saturatingAdd(catchCount(id, nusi), 1);
    if (nusi) {
        gdm()->setMensNusiGetCount(id, count);
    } else {
        gdm()->setMensGetCount(id, count);
    }
    // Tested after the add: a count going from 0 to 1 is a first win, while 1 to 2 leaves the mark
    // as it stands.
    const bool isFirst = count == 1;
    if (isFirst) setNewMark(id, nusi, true);
    return isFirst;
}

bool hasNewMark(int id, bool nusi) {
    return nusi ? gdm()->isGetMensNusiNew(id) : gdm()->isGetMensNew(id);
}

void setNewMark(int id, bool nusi, bool on) {
    if (nusi) {
        gdm()->setGetMensNusiNew(id, on);
    } else {
        gdm()->setGetMensNew(id, on);
    }
}

int totalCatches(bool nusi) {
    int total = 0;
    // Ids start at 1, so the last one equals the count and the bound is inclusive.
    for (int id = 1; id <= manCount(nusi); ++id) total = saturatingAdd(total, catchCount(id, nusi));
    return total;
}

bool hasCaughtAnyone() {
    return totalCatches(false) > 0;
}

int bestCatchPoints() {
    int best = 0;
    for (const bool nusi : {false, true}) {
        for (int id = 1; id <= manCount(nusi); ++id) {
            if (catchCount(id, nusi) > 0) best = std::max(best, manInfo(id, nusi).points);
        }
    }
    return best;
}

bool hasStar(int map, int stage, int star) {
    return gdm()->isGetStageStar(map, stage, star) || gdm()->isGetStageStarNew(map, stage, star);
}

bool hasAllMenStars(int map, int stage) {
    for (int star = 1; star <= MAX_STAGE_MENS; ++star) {
        if (!hasStar(map, stage, star)) return false;
    }
    return true;
}

COSTUME_INFO wornCostumeInfo() {
    return ParamLoader::getCostumeInfo(gdm()->getEquipCostume());
}

int remainingStress(int costume) {
    return ParamLoader::getCostumeInfo(costume).stressMax - gdm()->getCostumeStress(costume);
}

// Stress may pass the capacity and make the remainder negative, hence `<=`: 5 of 5 and 6 of 5 both
// count as worn out.
bool isWornOut(int costume) {
    return remainingStress(costume) <= 0;
}

}  // namespace zivrel
