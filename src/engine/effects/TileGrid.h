#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// One layer of an isometric map. Tile (0, 0) is the top corner; x runs down to the right and y down to the left.
struct TileLayer {
    std::string name;
    int columns = 0;
    int rows = 0;
    Size tileSize;

    /// Row by row.
    std::vector<std::uint32_t> gids;

    /// The tile's global id; 0 for an empty tile and outside the grid.
    std::uint32_t getTileGIDAt(Vec2 tile) const;

    /// The bottom left corner of the tile's picture on the map. The tile may lie outside the grid.
    Vec2 getPositionAt(Vec2 tile) const;
};

/// The contents of an isometric TMX map.
struct TileGrid {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::vector<TileLayer> layers;

    /// Nothing unless the text is an isometric map whose layers are CSV and fill it exactly.
    static std::optional<TileGrid> parse(std::string_view xml);
};

}  // namespace engine
