/*
 * Blinks a node twice a second until told to stop.
 */
#include "menu/Guide.h"

namespace zivrel::guide {
namespace {

constexpr float kCycleSeconds = 1.0f;
constexpr int kBlinksPerCycle = 2;

}  // namespace

void startBlinking(Node* node) {
    node->setVisible(true);
    node->runAction(repeatForever(blink(kCycleSeconds, kBlinksPerCycle)));
}

// Ends every action on the node, not just the blinking.
void stopBlinking(Node* node) {
    node->stopAllActions();
    node->setVisible(true);
}

}  // namespace zivrel::guide
