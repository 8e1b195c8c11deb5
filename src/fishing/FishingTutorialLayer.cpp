/*
 * Switches one set of pictures between two states. `init` builds the arrow and both panels with
 * the casting hint showing, but no finger; `showArrow` creates that on first use and starts its
 * swipe, and `hideArrow` turns to the panel for calling back. The pictures are kept and only
 * hidden, so the two calls may alternate.
 */
#include "fishing/FishingTutorialLayer.h"

#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagArrow, kTagFinger, kTagCastInfo, kTagRecallInfo };
enum Depth { kZArrow = 10, kZInfo = 15, kZFinger = 20 };

// From the middle of the screen's bottom edge.
constexpr Vec2 kArrowPos{54, 457};
constexpr Vec2 kFingerStart{44, 103};
constexpr Vec2 kFingerEnd{130, 595};
constexpr Vec2 kCastInfoPos{-182, 70};
constexpr Vec2 kRecallInfoPos{182, 70};

constexpr int kGestureOpacity = 180;
// From start to end the finger covers 86 points across and 492 up, about 500 in all, so it moves
// at roughly 1000 points a second.
constexpr float kSwipeSeconds = 0.5f;

Sprite* createPicture(const std::string& picture, Vec2 position) {
    return QJUI::createSprite(picture, fromBottomCenter(position));
}

}  // namespace

bool FishingTutorialLayer::init() {
    initArrow();
    initInfo();
    return true;
}

void FishingTutorialLayer::initArrow() {
    arrow_ = addChild(createPicture("tuto_arrow01.png", kArrowPos), kZArrow, kTagArrow);
    arrow_->setOpacity(kGestureOpacity);
}

void FishingTutorialLayer::initInfo() {
    castInfo_ = addChild(createPicture("tuto_info01.png", kCastInfoPos), kZInfo, kTagCastInfo);
    recallInfo_ = addChild(createPicture("tuto_info02.png", kRecallInfoPos), kZInfo, kTagRecallInfo);
    // Both panels must exist by now, since `showInfo` touches the two of them.
    showInfo(Info::Cast);
}

void FishingTutorialLayer::showArrow() {
    arrow_->setVisible(true);
    startShowFinger();
    showInfo(Info::Cast);
}

void FishingTutorialLayer::hideArrow() {
    arrow_->setVisible(false);
    hideFinger();
    showInfo(Info::Recall);
}

void FishingTutorialLayer::showInfo(Info info) {
    castInfo_->setVisible(info == Info::Cast);
    recallInfo_->setVisible(info == Info::Recall);
}

void FishingTutorialLayer::startShowFinger() {
    if (!finger_) {
        finger_ = addChild(Sprite::create("tuto_finger01.png"), kZFinger, kTagFinger);
        finger_->setOpacity(kGestureOpacity);
    }
    const Vec2 start = fromBottomCenter(kFingerStart);
    // A repeated `showArrow` would otherwise leave the old endless swipe running beside the new
    // one.
    finger_->stopAllActions();
    finger_->setPosition(start);
    finger_->setVisible(true);
    finger_->runAction(repeatForever(sequence(moveTo(kSwipeSeconds, fromBottomCenter(kFingerEnd)), place(start))));
}

void FishingTutorialLayer::hideFinger() {
    if (!finger_) return;
    finger_->stopAllActions();
    finger_->setVisible(false);
}

}  // namespace zivrel
