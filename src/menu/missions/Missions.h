#pragma once

#include "core/ParamLoader.h"

// The missions' rules, for the popup's lists and the map's badge alike.

namespace zivrel {

enum class MissionState {
    Done = 1,  ///< The reward was collected.
    Open,
    Achieved,  ///< The reward can be collected.
};

/// Login days, men won or boss men won, by the mission's condition; 0 for a condition that the game does not know.
int missionProgress(const MISSION_INFO& mission);

MissionState missionState(int id);

/// How many rewards can be collected.
int getMissionClearCount();

}  // namespace zivrel
