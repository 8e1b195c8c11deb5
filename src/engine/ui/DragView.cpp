/*
 * Turns one finger's touches into drag steps along one axis, which a subclass receives in onDrag
 * and onDragEnded and can apply with moveInnerTo. A touch clears the samples, each move adds one,
 * and nothing is reported until the travel exceeds the slop. Lifting or cancelling then closes the
 * drag, but only if one had begun.
 */
#include "engine/ui/DragView.h"

#include <algorithm>

#include "engine/input/TouchDispatcher.h"

namespace engine {
namespace {

/// A finger that stays within this many points is still tapping.
constexpr float kSlop = 12;

/// A flick's velocity is that of its last moments.
constexpr double kFlickSeconds = 0.1;

}  // namespace

DragView::DragView(Direction direction) : direction_(direction), inner_(addChild(Layout::create())) {
    setAnchorPoint(anchor::kBottomLeft);
    setClippingEnabled(true);
    followTouchesOfChildren();
}

bool DragView::moveInnerTo(Vec2 position) {
    const Vec2 before = inner_->getPosition();
    const Vec2 limit = innerLimit();
    inner_->setPosition(std::clamp(position.x, limit.x, 0.0f), std::clamp(position.y, limit.y, 0.0f));
    return inner_->getPosition() != before;
}

Vec2 DragView::innerLimit() const {
    const Size view = getContentSize();
    const Size inner = inner_->getContentSize();
    // The cap at 0 keeps the clamp in moveInnerTo valid when the inner container is the smaller
    // one. A view 100 wide on 250 of content gives -150.
    return {std::min(view.width - inner.width, 0.0f), std::min(view.height - inner.height, 0.0f)};
}

Vec2 DragView::alongAxis(Vec2 vector) const {
    return direction_ == Direction::Horizontal ? Vec2(vector.x, 0) : Vec2(0, vector.y);
}

bool DragView::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    dragging_ = false;
    dragged_ = {};
    recent_.clear();
    record(touch);
    return true;
}

void DragView::onTouchMoved(const Touch& touch) {
    record(touch);
    const Vec2 travel = recent_.back().travel;
    if (!dragging_) {
        if (!isEnabled() || travel.length() <= kSlop) return;
        dragging_ = true;
        touches().takeOver(*this);
    }
    // Travel is a total since the touch began, so a step is the difference: totals of 13 and then
    // 20 report 13 and 7.
    onDrag(travel - std::exchange(dragged_, travel));
}

void DragView::onTouchEnded(const Touch& touch) {
    if (!std::exchange(dragging_, false)) return;
    // Adding the lift drops samples older than kFlickSeconds, so a finger that rested longer
    // leaves a single sample, zero seconds and no velocity.
    record(touch);
    const auto seconds = static_cast<float>(recent_.back().time - recent_.front().time);
    const Vec2 distance = recent_.back().travel - recent_.front().travel;
    onDragEnded(dragged_, seconds > 0 ? distance / seconds : Vec2());
}

void DragView::onTouchCancelled(const Touch&) {
    if (std::exchange(dragging_, false)) onDragEnded({}, {});
}

void DragView::record(const Touch& touch) {
    const Vec2 travel = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.start);
    // The new sample has age 0, so the loop below stops there at the latest and recent_ is never
    // left empty.
    recent_.push_back({touch.time, alongAxis(travel)});
    while (touch.time - recent_.front().time > kFlickSeconds) recent_.pop_front();
}

}  // namespace engine
