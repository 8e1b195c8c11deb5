#pragma once

#include "core/CustomEvents.h"
#include "toolkit/QJBaseLayer.h"

namespace zivrel {

class ShopLayer : public Creatable<ShopLayer, QJBaseLayer> {
public:
    using QJBaseLayer::init;
    void init(int) {}
    void setReplaceScenePreStart() {}
    void setReplaceSceneDidFinish() { dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, true); }
};

}  // namespace zivrel
