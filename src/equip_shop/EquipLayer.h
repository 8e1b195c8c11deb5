#pragma once

#include "core/CustomEvents.h"
#include "toolkit/QJBaseLayer.h"

namespace zivrel {

class EquipLayer : public Creatable<EquipLayer, QJBaseLayer> {
public:
    using QJBaseLayer::init;
    void init(int) {}
    void setReplaceScenePreStart() {}
    void setReplaceSceneDidFinish() { dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, true); }
};

}  // namespace zivrel
