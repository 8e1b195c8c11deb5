#pragma once

#include "engine/effects/TileGrid.h"
#include "engine/scene/Node.h"

namespace engine {

/// An isometric TMX map as a node of the map's size. It is a grid to look things up in and draws nothing.
/// For a missing or malformed file, which is reported, `create` gives null.
class TileMap : public Creatable<TileMap, Node> {
public:
    explicit TileMap(std::string file) : file_(std::move(file)) {}
    bool init() override;

    /// In tiles.
    Size getMapSize() const { return {static_cast<float>(grid_.columns), static_cast<float>(grid_.rows)}; }
    Size getTileSize() const { return grid_.tileSize; }

    /// Null when there is none of that name.
    const TileLayer* getLayer(std::string_view name) const;

private:
    std::string file_;
    TileGrid grid_;
};

}  // namespace engine
