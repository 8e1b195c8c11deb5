#pragma once

#include "fishing/Tiles.h"

namespace engine {
class TileMap;
struct TileLayer;
}  // namespace engine

namespace zivrel {

/// The logical grid of the stage being fished: it converts between tiles and screen positions and knows which tiles
/// are playable ground. It draws nothing; what the player sees is `FishingMap`.
class TileMapController : public Creatable<TileMapController, Layer> {
public:
    /// Made on first use. It is the fishing scene that keeps it; once it is gone the next call makes a new one.
    static TileMapController* sharedInstance();
    static void deleteInstance();

    ~TileMapController() override;
    using Layer::init;

    /// False, with an error logged, when the stage's ground is missing or malformed. Nothing else may be called then.
    [[nodiscard]] bool init(int map, int stage);

    TileMap* getMap() const { return map_; }
    const TileLayer* getOutLayer() const;

    /// Tiles outside the grid are out too.
    bool isTileOut(Vec2 tile) const;

    Vec2 tileCenterToRealPos(Vec2 tile) const;

    /// The tile's bottom corner.
    Vec2 tileUnderToRealPos(Vec2 tile) const;

    /// The tile under a position, or the nearest of those on the screen. It need not be playable.
    Vec2 realPosToTileCenter(Vec2 pos) const;

private:
    bool initMap();
    void initBasePoint();

    Vec2 basePoint_;
    int mapNo_ = 0;
    int stageNo_ = 0;
    TileMap* map_ = nullptr;
    const TileLayer* ground_ = nullptr;
};

}  // namespace zivrel
