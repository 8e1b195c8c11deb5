/*
 * Measures the player's progress for a mission's condition number and compares it with the target,
 * keeping an unknown condition apart from a progress of 0.
 */
#include "menu/missions/Missions.h"

#include <optional>

#include "core/Game.h"

namespace zivrel {
namespace {

enum Condition { kLoginDays = 1, kMenWon = 2, kNusiWon = 3 };

std::optional<int> measure(int conditionType) {
    switch (conditionType) {
        case kLoginDays:
            return gdm()->getLoginDayCount();
        case kMenWon:
            return totalCatches(false);
        case kNusiWon:
            return totalCatches(true);
        default:
            return std::nullopt;
    }
}

}  // namespace

bool checkMissionClear(int conditionType, int target) {
    const std::optional<int> progress = measure(conditionType);
    // The first test matters for a target of 0: an unknown condition fails here, although
    // missionProgress() reports 0 for it.
    return progress && *progress >= target;
}

int missionProgress(const MISSION_INFO& mission) {
    return measure(mission.conditionType).value_or(0);
}

int getMissionClearCount() {
    int count = 0;
    for (int id = 1; id <= MAX_MISSION; ++id) {
        const MISSION_INFO mission = ParamLoader::getMissionInfo(id);
        // A mission whose reward was collected still meets its target, so it has to be left out by
        // its flag.
        if (gdm()->isMissionClear(id) || !checkMissionClear(mission.conditionType, mission.target)) continue;
        logDebug("ミッション[{}]クリア", id);
        ++count;
    }
    return count;
}

}  // namespace zivrel
