#pragma once

#include "toolkit/Prelude.h"

// The guides: buttons that blink until they are first pressed.

namespace zivrel::guide {

/// Their ids, as `GameDM::isTutorialGuide` takes them.
enum : int { kMissions = 1, kShop };

void startBlinking(Node* node);

/// Leaves the node visible.
void stopBlinking(Node* node);

}  // namespace zivrel::guide
