/*
 * Scrolls the inner container with the finger and, after a fast enough release, by a scheduled
 * glide that slows down. Both go through scrollBy, which flashes the bar only when the container
 * moved. Setting a position directly ends the glide and leaves the bar alone.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

namespace engine {
namespace {

// A glide's speed, in points a second, falls by a factor of e every 1 / kFriction seconds.
constexpr float kFriction = 3;
constexpr float kSlowestGlide = 20;
constexpr float kFastestGlide = 6000;

constexpr Color kBarColor{60, 50, 70, 120};
constexpr float kBarThickness = 6;
constexpr float kBarInset = 4;
constexpr float kBarLingerSeconds = 0.4f;
constexpr float kBarFadeSeconds = 0.25f;
constexpr int kBarZ = 1;

}  // namespace

// The bar is a child of the view, not of the inner container, so it does not scroll with the
// content.
ScrollView::ScrollView() : Creatable(Direction::Vertical), bar_(addChild(ColorLayer::create(kBarColor), kBarZ)) {
    bar_->setVisible(false);
}

void ScrollView::setContentSize(Size size) {
    DragView::setContentSize(size);
    // Starts from the size asked for, not the widened one, so that a container stretched to fill a
    // large view can shrink with it again.
    setInnerContainerSize(requestedInnerSize_);
}

void ScrollView::setInnerContainerSize(Size size) {
    requestedInnerSize_ = size;
    const Size view = getContentSize();
    getInnerContainer()->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // With y pointing up, the lowest position shows the top: content 500 high in a view 200 high
    // goes to y -300.
    setInnerContainerPosition({0, innerLimit().y});
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    unschedule(&ScrollView::glide);
    moveInnerTo(position);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    setInnerContainerPosition({innerLimit().x * percent / 100, getInnerContainerPosition().y});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!DragView::onTouchBegan(touch)) return false;
    // Even a tap stops a glide, while a touch that the base class refuses leaves it running.
    unschedule(&ScrollView::glide);
    return true;
}

void ScrollView::onDragEnded(Vec2, Vec2 velocity) {
    const float speed = velocity.length();
    if (speed < kSlowestGlide) return;
    // Limits the speed but keeps the direction: 12000 is scaled by 0.5. The check above rules out
    // a division by zero.
    velocity_ = velocity * std::min(1.0f, kFastestGlide / speed);
    schedule(&ScrollView::glide);
}

void ScrollView::glide(float seconds) {
    // A frame of no length would move nothing, which below counts as reaching an end and would
    // stop the glide.
    if (seconds <= 0) return;
    const Vec2 before = std::exchange(velocity_, velocity_ * std::exp(-kFriction * seconds));
    // The exact distance under exponential slowing, so the path does not depend on the frame rate.
    // From 600 points a second, 0.1 seconds leave about 444 and move about 52 points.
    const bool moved = scrollBy((before - velocity_) / kFriction);
    if (!moved || velocity_.length() < kSlowestGlide) unschedule(&ScrollView::glide);
}

bool ScrollView::scrollBy(Vec2 step) {
    if (!moveInnerTo(getInnerContainerPosition() + step)) return false;
    flashBar();
    return true;
}

void ScrollView::flashBar() {
    // The bar is to the view what the view is to the content.
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    const Vec2 scrolled = -getInnerContainerPosition();
    if (getDirection() == Direction::Horizontal) {
        const float share = view.width / inner.width;
        bar_->setContentSize({view.width * share, kBarThickness});
        bar_->setPosition(scrolled.x * share, kBarInset);
    } else {
        // A view 200 high on content 800 high has a share of 0.25: the bar is 50 long, and 400
        // points from the bottom of the content it stands at y 100.
        const float share = view.height / inner.height;
        bar_->setContentSize({kBarThickness, view.height * share});
        bar_->setPosition(view.width - kBarInset - kBarThickness, scrolled.y * share);
    }
    bar_->setVisible(true);
    bar_->setOpacity(kBarColor.a);
    // Drops the fade of the previous step, so the bar stays up while steps keep coming.
    bar_->stopAllActions();
    bar_->runAction(sequence(delay(kBarLingerSeconds), fadeTo(kBarFadeSeconds, 0), hide()));
}

}  // namespace engine
