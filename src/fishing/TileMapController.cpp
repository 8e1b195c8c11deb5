/*
 * Loads a stage's isometric tile map and converts between its tiles and the screen. One tile, the
 * base tile, is pinned to a fixed screen point, and both directions of the conversion work from
 * the offset between its place on the map and that point. `init` must succeed first, as it finds
 * the ground layer and the base point that the conversions read. The shared pointer is held
 * through the current engine and is cleared when the controller goes.
 */
#include "fishing/TileMapController.h"

#include <algorithm>
#include <cmath>

#include "core/InitScene.h"
#include "engine/Engine.h"
#include "engine/effects/TileMap.h"

namespace zivrel {
namespace {

constexpr int kMapZ = 1;
constexpr int kMapTag = 10;

constexpr Size kTileSize{64, 32};
constexpr Vec2 kHalfTile = kTileSize.center();
constexpr std::uint32_t kPlayableGid = 1;

// The field is the part of the screen that maps to tiles, centred on a wider screen. The base tile lies on its left
// edge, a little above the bottom.
constexpr Size kField{640, 1020};
// Row 40 lies just past the grid, whose last is 39: the tile serves only as a reference for
// positions and is not looked up as ground.
constexpr Vec2 kBaseTile{30, 40};
constexpr float kBaseTileY = 72;
constexpr Vec2 kFirstFieldTile{10, 5};
constexpr float kLastLine = MAX_TILE_LINE_NUM - 1;

struct Instance {
    TileMapController* controller = nullptr;
};

TileMapController*& instance() {
    return Engine::current().shared<Instance>().controller;
}

float fieldLeft() {
    return (visibleSize().width - kField.width) / 2;
}

bool hasGroundShape(const TileLayer& layer) {
    // The conversion back to tiles is plain arithmetic on 40 lines and 64 by 32 tiles, so a map of
    // another shape would give wrong tiles.
    return layer.columns == MAX_TILE_LINE_NUM && layer.rows == MAX_TILE_LINE_NUM && layer.tileSize == kTileSize;
}

}  // namespace

TileMapController* TileMapController::sharedInstance() {
    if (!instance()) instance() = create();
    return instance();
}

void TileMapController::deleteInstance() {
    // The pointer is cleared before the removal, so the destructor finds nothing left to clear.
    if (TileMapController* controller = std::exchange(instance(), nullptr)) controller->removeFromParent();
}

TileMapController::~TileMapController() {
    if (instance() == this) instance() = nullptr;
}

bool TileMapController::init(int map, int stage) {
    mapNo_ = map;
    stageNo_ = stage;

    InitScene* root = InitScene::sharedInstance();
    root->showProcTime(false, "Fishing:TileMapInit01");
    if (!initMap()) {
        logError("The ground of stage {}-{} is missing or malformed", map, stage);
        return false;
    }
    root->showProcTime(false, "Fishing:TileMapInit02");
    initBasePoint();
    root->showProcTime(false, "Fishing:TileMapInit03");
    return true;
}

bool TileMapController::initMap() {
    // Map 1, stage 2 gives 0102, which names both the file `tiles0102.tmx` and the layer in it.
    const std::string name = format("{:02}{:02}", mapNo_, stageNo_);
    map_ = TileMap::create("tiles" + name + ".tmx");
    if (!map_) return false;

    map_->setAnchorPoint(anchor::kCenter);
    map_->setPosition(visibleSize().center());
    addChild(map_, kMapZ, kMapTag);
    logDebug("タイルサイズ:[{:f}:{:f}]", map_->getTileSize().width, map_->getTileSize().height);
    logDebug("マップサイズ:[{:f}:{:f}]", map_->getMapSize().width, map_->getMapSize().height);

    ground_ = map_->getLayer(name);
    return ground_ && hasGroundShape(*ground_);
}

void TileMapController::initBasePoint() {
    basePoint_ = ground_->getPositionAt(kBaseTile);
}

const TileLayer* TileMapController::getOutLayer() const {
    return ground_;
}

bool TileMapController::isTileOut(Vec2 tile) const {
    return ground_->getTileGIDAt(tile) != kPlayableGid;
}

Vec2 TileMapController::tileCenterToRealPos(Vec2 tile) const {
    // On a screen 852 wide the field starts at 106, so the base tile lands at (106, 72).
    return ground_->getPositionAt(tile) - basePoint_ + Vec2{fieldLeft(), kBaseTileY};
}

Vec2 TileMapController::tileUnderToRealPos(Vec2 tile) const {
    return tileCenterToRealPos(tile) - Vec2{0, kHalfTile.y};
}

Vec2 TileMapController::realPosToTileCenter(Vec2 pos) const {
    pos.x -= fieldLeft();
    logDebug("[タイル番号取得] 座標位置[調整前]=({:f}:{:f})", pos.x, pos.y);
    const Vec2 inField{std::clamp(pos.x, 0.0f, kField.width), std::clamp(pos.y, 0.0f, kField.height)};
    const Vec2 onMap = inField + basePoint_ - Vec2{0, kBaseTileY};
    logDebug("[タイル番号取得] 座標位置[調整後]=({:f}:{:f})", onMap.x, onMap.y);

    // The height on the map gives x + y, and the distance from its middle gives x - y.
    const float sum = 2 * kLastLine - onMap.y / kHalfTile.y;
    // With the base point at (928, 128), the field position (320, 232) becomes (1248, 288) on the
    // map: the sum is 78 - 18 = 60, the difference 39 - 39 = 0, and the tile (30, 30).
    const float difference = onMap.x / kHalfTile.x - kLastLine;
    const Vec2 exact = Vec2{sum + difference, sum - difference} / 2;
    logDebug("[タイル番号取得] タイル番号調整前=({:f}:{:f})", exact.x, exact.y);
    const Vec2 tile{std::floor(exact.x + 0.5f), std::floor(exact.y + 0.5f)};
    logDebug("[タイル番号取得] タイル番号調整後=({:f}:{:f})", tile.x, tile.y);
    // The base tile's own position computes to (30, 40) and is brought back to (30, 39).
    return {std::clamp(tile.x, kFirstFieldTile.x, kLastLine), std::clamp(tile.y, kFirstFieldTile.y, kLastLine)};
}

}  // namespace zivrel
