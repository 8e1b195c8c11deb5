/*
 * Books a won battle into the save data in a fixed order: count the catch, mark the star, mark
 * what it opens, then pay and save. The normal and the boss win share markStar and payAndSave, but
 * just the normal one goes on to unlocks. Map and stage are read from gdm(), not passed in, so
 * they must still be those of the battle.
 */
#include "battle/BattleRewards.h"

#include <algorithm>

#include "core/Game.h"

namespace zivrel {
namespace {

constexpr int kNoStar = 0;

// A star is the man's place in the stage's list counted from 1: the second id gives star 2, an
// absent id gives 0.
int starOfMan(int map, int stage, int manId) {
    const auto men = ParamLoader::getStageInfo(map, stage).menIds;
    const auto found = std::ranges::find(men, manId);
    return found == men.end() ? kNoStar : static_cast<int>(found - men.begin()) + 1;
}

int countStars(int map, int stage) {
    // On the last map one star is counted per stage, so the count there never reaches the three
    // that open something.
    const int lastStar = map == MAX_MAP ? 1 : STAR_NUSI;
    int count = 0;
    for (int star = 1; star <= lastStar; ++star) count += hasStar(map, stage, star);
    return count;
}

/// False when she had the star already.
bool markStar(int map, int stage, int star) {
    if (hasStar(map, stage, star)) return false;
    logDebug("星の初ゲットあり[{}]", star);
    gdm()->setGetStageStarNew(map, stage, star, true);
    return true;
}

void markStageUnlock(int map, int stage) {
    if (gdm()->isUnlockStage(map, stage)) {
        logDebug("[ロジックエラー]星が規定の数に達したのに次のステージが解放済み");
        return;
    }
    gdm()->setUnlockStageNew(map, stage, true);
    gdm()->setUnlockStageEvent(stage);
    logDebug("ステージアンロックあり map=[{}] stage=[{}]", map, stage);
}

void markMapUnlock(int map) {
    if (map > MAX_MAP) {
        logDebug("マップのアンロック条件に達したが最終マップなので解放はなし");
    } else if (gdm()->getUnlockMap() >= map) {
        logDebug("[ロジックエラー]星が規定の数に達したのに次のマップが解放済み");
    } else {
        gdm()->setUnlockMapNew(map);
        gdm()->setUnlockMapEvent(map);
        logDebug("マップアンロックあり map=[{}]", map);
    }
}

// In a map of four stages, stage 3 leads to stage 4, and stage 4 to the next map. Maps count from
// 1, the MAX_STAGES entries from 0.
void markNextUnlock(int map, int stage) {
    if (stage < MAX_STAGES.at(map - 1)) {
        markStageUnlock(map, stage + 1);
    } else {
        markMapUnlock(map + 1);
    }
}

void payAndSave(int points) {
    getMoM()->addMoneyLocal(points);
    gdm()->saveDataAll();
}

}  // namespace

// The fraction is cut off: 33 points at a rate of 1.5 give 49.
int boostedPoints(int points, float rate) {
    return rate > 1 ? static_cast<int>(static_cast<float>(points) * rate) : points;
}

BookedWin bookWin(int manId, int points) {
    logDebug("---[バトル後DB更新]---");
    BookedWin win{.firstCatch = countCatch(manId, false)};
    if (win.firstCatch) logDebug("男の初ゲットあり[{}]", manId);

    const int map = gdm()->getMapNow();
    const int stage = gdm()->getBattleStage();
    const int star = starOfMan(map, stage, manId);
    if (star == kNoStar) {
        logDebug("[ロジックエラー]Getした男に該当する星がない");
        return win;
    }

    win.starNew = markStar(map, stage, star);
    if (win.starNew && countStars(map, stage) == STAGE_UNLOCK_STAR_NUM) markNextUnlock(map, stage);
    payAndSave(points);
    return win;
}

BookedWin bookNusiWin(int nusiId, int points) {
    logDebug("---[バトル後DB更新(ヌシ用)]---");
    BookedWin win{.firstCatch = countCatch(nusiId, true)};
    if (win.firstCatch) logDebug("男(ヌシ)の初ゲットあり[{}]", nusiId);

    win.starNew = markStar(gdm()->getMapNow(), gdm()->getBattleStage(), STAR_NUSI);
    payAndSave(points);
    return win;
}

}  // namespace zivrel
