#pragma once

#include "core/ParamLoader.h"

// Rules that several screens share, over the save data and the tables. `nusi` picks the boss men, who have ids, a
// table and save keys of their own.

namespace zivrel {

/// `MAX_MENS` or `MAX_MENS_NUSI`.
int manCount(bool nusi);

ENEMY_INFO manInfo(int id, bool nusi);

/// The record of the man whom the fishing scene handed to the battle.
ENEMY_INFO battleManInfo();

/// How often she has won him.
int catchCount(int id, bool nusi);

/// Counts one more win over him. The first gives him his NEW mark in the collection, and true.
bool countCatch(int id, bool nusi);

bool hasNewMark(int id, bool nusi);
void setNewMark(int id, bool nusi, bool on);

/// Wins, not distinct men.
int totalCatches(bool nusi);

/// Whether she has won a normal man yet: the first-play hints end with that, and the menu's guides begin.
bool hasCaughtAnyone();

/// The points of the best man or boss man she has won, 0 before the first: the worth of a present or a video.
int bestCatchPoints();

/// Whether the star is won, be it already shown on the map or still new.
bool hasStar(int map, int stage, int star);

/// Whether the stars of all the stage's normal men are won.
bool hasAllMenStars(int map, int stage);

COSTUME_INFO wornCostumeInfo();

/// How many more hooks the costume can take.
int remainingStress(int costume);

/// Whether the costume's stress has reached its capacity, so that it needs cleaning before she can fish in it.
bool isWornOut(int costume);

}  // namespace zivrel
