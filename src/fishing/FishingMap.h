#pragma once

#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

/// What the player sees of the ground: the map's background, the catapult and the stage's decor. The decor goes onto
/// `objectLayer`, where it is drawn in depth order with the people.
class FishingMap : public Creatable<FishingMap, Layer> {
public:
    using Layer::init;
    void init(Node* objectLayer, int zBase, int tagBase, int map, int stage);

    Sprite* getMapBase() const { return mapBase_; }
    int getBaseTag(int n) const { return tagBase_ + n; }
    void setMapObject(const std::string& picture, Vec2 tile, Vec2 anchor, int z);

    /// For whoever lays out a stage: draws the edges of the tiles over the background.
    void showDebugTileLine();

private:
    void initMapBase();
    void initCatapult();
    void initMapObject();

    Node* objectLayer_ = nullptr;
    int zBase_ = 0;
    int tagBase_ = 0;
    int mapNo_ = 0;
    int stageNo_ = 0;
    int objectCount_ = 0;
    Sprite* mapBase_ = nullptr;
};

}  // namespace zivrel
