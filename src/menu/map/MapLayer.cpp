/*
 * Builds one map's page, the picture with a button for each stage, and passes requests on to those
 * buttons. The picture has to exist first, because the stage buttons are its children. Stages
 * count from 1 and are made in order, so stage n stands at index n - 1.
 */
#include "menu/map/MapLayer.h"

#include "core/CustomEvents.h"
#include "core/Limits.h"
#include "menu/map/MapStageInfo.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagPicture = 0, kTagBeforeStages = 1 };
enum Depth { kZPicture = 10, kZStage = 20 };

}  // namespace

void MapLayer::init(int map) {
    mapId_ = map;
    initMap();
    initStageInfo();
}

void MapLayer::initMap() {
    // Map 3, for example, shows map_area0300.png.
    picture_ =
        addChild(QJUI::createSprite(format("map_area{:02}00.png", mapId_), fromBottomCenter({}), anchor::kBottom),
                 kZPicture, kTagPicture);
}

void MapLayer::initStageInfo() {
    for (int stage = 1; stage <= MAX_STAGES.at(mapId_ - 1); ++stage) {
        stages_.push_back(picture_->addChild(MapStageInfo::create(), kZStage, kTagBeforeStages + stage));
        stages_.back()->init(mapId_, stage);
    }
}

void MapLayer::setStarNewEvent(int stage) {
    stages_.at(stage - 1)->startStarNewEvent();
}

// A stage past the end of this map has no button that could send the end event, so it is sent from
// here and whoever waits for it can go on.
void MapLayer::setUnlockStageEvent(int stage) {
    // The pending stage is saved without its map, so it may be one that this map does not have.
    if (stage > std::ssize(stages_)) return dispatchEvent(CUSTOM_EVENT_MAP_STAGE_NEW_EVENT_END);
    stages_.at(stage - 1)->startUnlockStageEvent();
}

void MapLayer::setStageInfoEnabled(bool enabled) {
    logDebug("Enable操作 Enable=[{:d}] Map=[{}]", enabled, mapId_);
    for (MapStageInfo* stage : stages_) stage->setMenuEnabled(enabled);
}

}  // namespace zivrel
