#pragma once

#include "core/ParamLoader.h"

// The missions' rules, for the popup's lists and the map's badge alike.

namespace zivrel {

/// Login days, men won or boss men won, by the mission's condition; 0 for a condition that the game does not know.
int missionProgress(const MISSION_INFO& mission);

/// Whether the progress has reached the target; never for a condition that the game does not know.
bool checkMissionClear(int conditionType, int target);

/// How many rewards can be collected.
int getMissionClearCount();

}  // namespace zivrel
