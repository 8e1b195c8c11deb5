#pragma once

#include <array>

// How much there is of everything. Ids run from 1 to their limit.

namespace zivrel {

inline constexpr int MAX_MAP = 6;

/// Stages of each map, at index map - 1.
inline constexpr std::array<int, MAX_MAP> MAX_STAGES{4, 4, 4, 4, 4, 1};

/// Normal men of a stage. Each is worth the star of his place; the boss man's star comes after theirs.
inline constexpr int MAX_STAGE_MENS = 3;
inline constexpr int STAR_NUSI = MAX_STAGE_MENS + 1;

inline constexpr int MAX_MENS = 41;
inline constexpr int MAX_MENS_NUSI = 20;
inline constexpr int MAX_COSTUME = 18;
inline constexpr int MAX_SKILL = 15;
inline constexpr int MAX_SKILL_SLOT = 3;
inline constexpr int MAX_MISSION = 17;

/// Cap of the sum of both point balances.
inline constexpr int MAX_MONEY = 99'999'999;

}  // namespace zivrel
