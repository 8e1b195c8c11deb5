/*
 * Switches between two grids by sliding the holder that carries both. isLeftTab_ changes at the
 * start of a slide, and the holder's target and the grid left visible both follow from it.
 * isTabSliding_ stays set until the slide ends and blocks another one.
 */
#include "equip_shop/common/GridScreen.h"

namespace zivrel {
namespace {

enum Depth { kZGrid = 1, kZHolder = 30 };

constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideEase = 3;

}  // namespace

void GridScreen::initScrollView(Node* leftGrid, Node* rightGrid, int holderTag, bool openLeft) {
    isLeftTab_ = openLeft;
    setMenuTabReplace(openLeft);

    holder_ = addChild(Layer::create(), kZHolder, holderTag);
    holder_->setPosition(holderPosition());
    leftGrid_ = holder_->addChild(leftGrid, kZGrid, holderTag + 1);
    rightGrid_ = holder_->addChild(rightGrid, kZGrid, holderTag + 2);
    rightGrid_->setPositionX(visibleSize().width);
    showCurrentGridOnly();
}

void GridScreen::replaceScrollView(bool left) {
    if (isTabSliding_ || left == isLeftTab_) return;
    isTabSliding_ = true;
    isLeftTab_ = left;
    // Both have to be visible during the slide; at rest the one off screen is hidden.
    leftGrid_->setVisible(true);
    rightGrid_->setVisible(true);
    holder_->runAction(sequence(easeOut(moveTo(kSlideSeconds, holderPosition()), kSlideEase), [this] {
        showCurrentGridOnly();
        isTabSliding_ = false;
    }));
}

void GridScreen::showCurrentGridOnly() {
    leftGrid_->setVisible(isLeftTab_);
    rightGrid_->setVisible(!isLeftTab_);
}

Vec2 GridScreen::holderPosition() const {
    // The right grid sits one screen width to the right, so moving the holder left by that width
    // brings it into view.
    return {isLeftTab_ ? 0 : -visibleSize().width, 0};
}

}  // namespace zivrel
