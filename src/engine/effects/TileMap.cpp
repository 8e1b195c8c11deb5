/*
 * Loads the map once, in init, and answers lookups from the grid kept there.
 */
#include "engine/effects/TileMap.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

bool TileMap::init() {
    const auto xml = readAsset(file_);
    if (!xml) return false;
    auto grid = TileGrid::parse(*xml);
    if (!grid) {
        logError("malformed tile map: {}", file_);
        return false;
    }
    grid_ = std::move(*grid);
    // A step along either axis moves half a tile across and half a tile down, so 4 by 3 tiles of
    // 64 by 32 measure 224 by 112.
    const float diagonal = (grid_.columns + grid_.rows) / 2.0f;
    setContentSize({diagonal * grid_.tileSize.width, diagonal * grid_.tileSize.height});
    return true;
}

const TileLayer* TileMap::getLayer(std::string_view name) const {
    const auto found = std::ranges::find(grid_.layers, name, &TileLayer::name);
    return found != grid_.layers.end() ? &*found : nullptr;
}

}  // namespace engine
