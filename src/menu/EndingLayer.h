#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// The ending: its music, two voices and a closing picture that fades in. After that a touch returns to the map.
class EndingLayer : public Creatable<EndingLayer, QJBaseLayer> {
public:
    bool init() override;

protected:
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void initBackLayer();
    void initFinLayer();
    void replaceBackLayer();
    void tranMapEnabledDelay() { tranMapEnabled_ = true; }
    static void transMap();

    Sprite* closingPicture_ = nullptr;
    bool tranMapEnabled_ = false;
};

}  // namespace zivrel
