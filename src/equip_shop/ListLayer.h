#pragma once

#include "core/CustomEvents.h"
#include "toolkit/QJBaseLayer.h"

namespace zivrel {

class ListLayer : public Creatable<ListLayer, QJBaseLayer> {
public:
    using QJBaseLayer::init;
    void init(int) {}
    void setReplaceScenePreStart() {}
    void setReplaceSceneDidFinish() { dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, true); }
};

}  // namespace zivrel
