#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The catch panel: the stage's three men, each lit when his star was earned before the panel was built.
class FishingGetInfo : public Creatable<FishingGetInfo, Layer> {
public:
    using Layer::init;
    void init(int map, int stage);

private:
    void initFlame();
    void initChara(int map, int stage);

    Sprite* frame_ = nullptr;
};

}  // namespace zivrel
