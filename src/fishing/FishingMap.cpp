/*
 * Lays out the fixed scenery in two places. The background and the catapult become children of
 * this layer, with tags and depths of its own, while the stage's decor goes to the caller's object
 * layer, numbered from the caller's bases. `TileMapController` must already hold the stage's
 * ground, because the decor asks it for positions.
 */
#include "fishing/FishingMap.h"

#include "core/ParamLoader.h"
#include "fishing/TileMapController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagMapBase = 0, kTagTileLine = 1, kTagCatapult = 2 };
enum Depth { kZMapBase = 10, kZTileLine = 20, kZCatapult = 30 };

}  // namespace

// The fields are stored first because the three steps read them. Nothing is removed, so a second
// call would add everything again.
void FishingMap::init(Node* objectLayer, int zBase, int tagBase, int map, int stage) {
    objectLayer_ = objectLayer;
    zBase_ = zBase;
    tagBase_ = tagBase;
    mapNo_ = map;
    stageNo_ = stage;
    initMapBase();
    initCatapult();
    initMapObject();
}

void FishingMap::initMapBase() {
    mapBase_ = QJUI::createSprite(format("bg_fishing{:02}.png", mapNo_), visibleSize().center());
    addChild(mapBase_, kZMapBase, kTagMapBase);
}

void FishingMap::showDebugTileLine() {
    addChild(QJUI::createSprite("bg_tileline.png", visibleSize().center()), kZTileLine, kTagTileLine);
}

void FishingMap::initCatapult() {
    addChild(QJUI::createSprite("stand001.png", fromBottomCenter({}), anchor::kBottom), kZCatapult, kTagCatapult);
}

void FishingMap::initMapObject() {
    for (const MAP_OBJECT_PARAM& object : ParamLoader::getMapObject(mapNo_, stageNo_)) {
        const Vec2 tile(object.tileX, object.tileY);
        setMapObject(object.picture, tile, {object.anchorX, object.anchorY}, tileDepth(zBase_, tile));
    }
}

void FishingMap::setMapObject(const std::string& picture, Vec2 tile, Vec2 anchor, int z) {
    const Vec2 position = TileMapController::sharedInstance()->tileUnderToRealPos(tile);
    // The count rises before use: with a tag base of 100 the first object gets 101.
    objectLayer_->addChild(QJUI::createSprite(picture, position, anchor), z, getBaseTag(++objectCount_));
    logDebug("オブジェクト配置:[{}] map=({:f}:{:f}) pt=({:f}:{:f}) Anchor=({:f}:{:f}) Zod=[{}]", picture, tile.x,
             tile.y, position.x, position.y, anchor.x, anchor.y, z);
}

}  // namespace zivrel
