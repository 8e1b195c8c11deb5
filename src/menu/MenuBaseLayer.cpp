#include "menu/MenuBaseLayer.h"

// An empty stand-in for the frame.

namespace zivrel {

void MenuBaseLayer::init(SceneType) {}

void MenuBaseLayer::onEnterTransitionDidFinish() {}

}  // namespace zivrel
