#pragma once

#include <memory>
#include <string>

#include "menu/map/StageStars.h"
#include "toolkit/Prelude.h"

namespace engine {
class Button;
}

namespace zivrel {

/// A stage's button on its map: title, stars, income and landmark, under a lock or with a NEW mark. A press starts the
/// play. The effects book what they show in the save data and leave the saving to the main map.
class MapStageInfo : public Creatable<MapStageInfo, Layer> {
public:
    using Layer::init;
    void init(int map, int stage);

    /// A locked stage stays disabled.
    void setMenuEnabled(bool enabled);

    /// Ends in `CUSTOM_EVENT_MAP_STAR_NEW_EVENT_END`, at once when there is nothing to play.
    void startStarNewEvent() { stars_->checkStarNew(); }

    /// Ends in `CUSTOM_EVENT_MAP_STAGE_NEW_EVENT_END`, at once when this is not the stage that is pending.
    void startUnlockStageEvent() { checkUnlockStage(); }

private:
    void initFlame();
    void initTitle(const std::string& title);
    void initIncome(const std::string& income);
    void initPlace(Vec2 at);
    std::string placePicture(bool unlocked) const;
    void setUnlockInfo(bool unlocked);
    void setUnlockPlace(bool unlocked);

    void chechShowNew();
    void showNew();
    void endShowNew();
    void removeNew();

    void press();
    void transFishing();
    void transAction();

    void checkUnlockStage();
    void showFlame();
    void updateDBUnlockStage();
    static void endUnlockStageEvent();

    Vec2 buttonHome_;
    int mapId_ = 1;
    int stageId_ = 1;
    bool isUnlocked_ = true;
    bool isTouchReady_ = true;
    Button* frame_ = nullptr;
    Sprite* place_ = nullptr;
    Sprite* lock_ = nullptr;
    std::unique_ptr<StageStars> stars_;
};

}  // namespace zivrel
