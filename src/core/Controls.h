#pragma once

#include <functional>
#include <string>

#include "toolkit/Prelude.h"

namespace engine {
class Widget;
}

// The habits that all screens share.

namespace zivrel {

/// Gives the button the usual press: when the touch ends on it, the button sound and then the action.
void onPress(Widget* button, std::function<void()> action);

/// An amount as the player sees it: "1,200 pt".
std::string pointsText(int points);

/// In the node's own coordinates: halfway across it, at that height.
inline Vec2 centeredOn(const Node* node, float y) {
    return {node->getContentSize().width / 2, y};
}

/// Adds the popup to the screen and starts its show animation.
template <class Popup>
Popup* openPopup(Node* screen, Popup* popup, int z, int tag = Node::kNoTag) {
    screen->addChild(popup, z, tag)->startShowPopup();
    return popup;
}

}  // namespace zivrel
