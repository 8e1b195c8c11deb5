#pragma once

// What a won battle changes in the save data. Stars and unlocks are only marked as pending here: the main map plays
// their effects and then makes them real. The stage is the one that the map handed over.

namespace zivrel {

/// The stars of a stage that open the next stage, or after a map's last stage the next map.
inline constexpr int STAGE_UNLOCK_STAR_NUM = 3;

struct BookedWin {
    bool firstCatch = false;
    bool starNew = false;
};

/// The points of a win under the points-up skill's rate; a rate of 1 or less means no skill.
int boostedPoints(int points, float rate);

/// Counts the man, marks his star and what it unlocks, pays and saves. A man who is none of the stage's three is only
/// counted.
BookedWin bookWin(int manId, int points);

/// The same for a boss man. His star unlocks nothing by itself, but counts at the stage's next normal star.
BookedWin bookNusiWin(int nusiId, int points);

}  // namespace zivrel
