#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The man of the map's vignette: he falls for her, walks over and is gone.
class MapCharaEnemy : public Creatable<MapCharaEnemy, Layer> {
public:
    static constexpr float kWalkSeconds = 3.0f;

    using Layer::init;
    void init(int id);
    void startMove();

private:
    void initChara();
    void repleceFace(int face);
    void moveChara();
    void hideChara();
    void startWalkAnime();
    void stopWalkAnime();
    void updateWalk();

    int mensId_ = 1;
    Vec2 charaPos_;
    int walkFrame_ = 2;
    Sprite* body_ = nullptr;
    Sprite* head_ = nullptr;
};

}  // namespace zivrel
