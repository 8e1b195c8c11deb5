#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The hopping "new" badge on things that the player has not looked at yet.
class IconNew : public Creatable<IconNew, Layer> {
public:
    void show(Vec2 position, float scale);
    void startAnime();
    void stopAnime();
    void remove();

private:
    void initIcon();

    Vec2 iconPosition_;
    float iconScale_ = 1;
    Sprite* icon_ = nullptr;
};

}  // namespace zivrel
