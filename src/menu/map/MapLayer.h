#pragma once

#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

class MapStageInfo;

/// One page of the main map: a map's picture with its stage buttons.
class MapLayer : public Creatable<MapLayer, Layer> {
public:
    using Layer::init;
    void init(int map);

    /// Each plays an effect on that stage's button, and always ends in the effect's end event.
    void setStarNewEvent(int stage);
    void setUnlockStageEvent(int stage);

    void setStageInfoEnabled(bool enabled);

private:
    void initMap();
    void initStageInfo();

    int mapId_ = 1;
    Sprite* picture_ = nullptr;
    std::vector<MapStageInfo*> stages_;
};

}  // namespace zivrel
