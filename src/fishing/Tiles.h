#pragma once

#include <cmath>

#include "toolkit/Prelude.h"

// Tiles of the isometric fishing ground: whole numbers in a `Vec2`. Tile (0, 0) is the top corner; x runs down to the
// right and y down to the left.

namespace zivrel {

inline constexpr int MAX_TILE_LINE_NUM = 40;
inline constexpr Vec2 kNoTile{-1, -1};

/// The two side tiles, level with the given one on the screen. People talk and hook only across these.
constexpr Vec2 tileLeftOf(Vec2 tile) {
    return tile + Vec2{-1, 1};
}
constexpr Vec2 tileRightOf(Vec2 tile) {
    return tile + Vec2{1, -1};
}

/// The z of a person or a piece of decor on the tile: what is lower on the screen is drawn in front.
constexpr int tileDepth(int zBase, Vec2 tile) {
    return zBase + static_cast<int>(tile.x) + static_cast<int>(tile.y);
}

/// How far two points of the screen are apart, as people judge who is nearest: across plus up or down.
inline float blockDistance(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace zivrel
