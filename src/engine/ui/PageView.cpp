/*
 * Lays pages one view apart in the inner container and tracks two indices: current_, the page
 * aimed at, and settled_, the page last arrived at. scrollToPage changes only current_ and runs a
 * slide that ends in settle, which calls the listener if the two differ. A drag stops the slide,
 * and its end chooses the page to slide to. Moves pass through moveInnerTo, which also shows and
 * hides pages.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.35f;

// Fast at first: at half the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is done.
float slowingDown(float progress) {
    return 1 - std::pow(1 - progress, 3.0f);
}

}  // namespace

PageView::PageView() : Creatable(Direction::Horizontal) {}

void PageView::setContentSize(Size size) {
    DragView::setContentSize(size);
    arrangePages();
}

void PageView::setDirection(Direction direction) {
    DragView::setDirection(direction);
    arrangePages();
}

void PageView::addPage(Layout* page) {
    pages_.emplace_back(getInnerContainer()->addChild(page));
    arrangePages();
}

void PageView::arrangePages() {
    const Size size = getContentSize();
    // For three pages of 100 by 50, a horizontal pitch of (100, 0) puts them at x 0, 100 and 200.
    // A vertical pitch of (0, 50) puts them at y 100, 50 and 0, the first on top.
    const Vec2 pitch = alongAxis({size.width, size.height});
    const auto last = static_cast<float>(std::max(getPageCount() - 1, 0));
    getInnerContainer()->setContentSize({size.width + pitch.x * last, size.height + pitch.y * last});
    for (int index = 0; index < getPageCount(); ++index) {
        pages_[index]->setContentSize(size);
        pages_[index]->setPosition(pitch.x * index, pitch.y * (last - index));
    }
    // The pages may have moved, so the view is aligned with the current one again; this ends a
    // slide without reporting a turn.
    setCurrentPageIndex(current_);
}

void PageView::setCurrentPageIndex(int index) {
    if (!hasPage(index)) return;
    stopAction(slide_);
    current_ = settled_ = index;
    moveInnerTo(-pages_[index]->getPosition());
}

void PageView::scrollToPage(int index) {
    if (!hasPage(index)) return;
    stopAction(slide_);
    current_ = index;

    const Vec2 from = getInnerContainerPosition();
    const Vec2 to = -pages_[index]->getPosition();
    const Tween slide(kSlideSeconds, [this, from, to](Node&) {
        // Measured back from the target, so that progress 1 lands exactly on it.
        return [this, from, to](float progress) { moveInnerTo(to + (from - to) * (1 - progress)); };
    });
    slide_ = sequence(slide.eased(slowingDown), [this] { settle(); });
    runAction(slide_);
}

void PageView::settle() {
    if (std::exchange(settled_, current_) == current_) return;
    if (const auto onTurn = onTurn_) onTurn();
}

bool PageView::moveInnerTo(Vec2 position) {
    const bool moved = DragView::moveInnerTo(position);
    // The part of the container that the view shows, in the container's coordinates: at position
    // -100 it starts at 100.
    const Rect window = Rect::of(getContentSize(), -getInnerContainerPosition());
    for (Layout* page : pages_) page->setVisible(!page->getBoundingBox().intersection(window).isEmpty());
    return moved;
}

bool PageView::scrollPages(Vec2 offset) {
    return moveInnerTo(getInnerContainerPosition() + offset);
}

void PageView::onDrag(Vec2 step) {
    // The slide sets absolute positions and would pull the page from under the finger.
    stopAction(slide_);
    if (step.x != 0) touchMoveDirection_ = step.x < 0 ? TouchDirection::Left : TouchDirection::Right;
    if (step.y != 0) touchMoveDirection_ = step.y < 0 ? TouchDirection::Down : TouchDirection::Up;
    scrollPages(step);
}

void PageView::onDragEnded(Vec2 travel, Vec2) {
    // The next page lies to the right, or below.
    const float forwards = travel.y - travel.x;
    const float threshold = threshold_.value_or(alongAxis(getContentSize().center()).length());
    // In a horizontal view 200 wide the default threshold is 100, so a travel of -120 turns
    // forwards and 120 back. The velocity is not used: a short flick returns to the current page,
    // as does a drag past the first or last.
    const int next = current_ + (forwards >= threshold ? 1 : forwards <= -threshold ? -1 : 0);
    scrollToPage(hasPage(next) ? next : current_);
}

}  // namespace engine
