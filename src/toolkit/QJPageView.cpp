/*
 * Adds two things to the base page view: a listener call after sideways moves, and a row of dots
 * found again by consecutive tags. The dots follow the page only through `updatePageGuide`, which
 * reuses the picture names kept by `initPageGuide`.
 */
#include "toolkit/QJPageView.h"

#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kTagFirstDot = 9888;

}  // namespace

void QJPageView::setDirectionQJCustom(Direction direction) {
    // Presets a direction that `scrollPages` does not report.
    if (direction == Direction::Vertical) setTouchMoveDirection(TouchDirection::Down);
    setDirection(direction);
}

bool QJPageView::scrollPages(Vec2 offset) {
    const bool moved = PageView::scrollPages(offset);
    const TouchDirection way = getTouchMoveDirection();
    if (moved && qjListener_ && (way == TouchDirection::Left || way == TouchDirection::Right)) {
        qjListener_(this, QJEventType::Scrolling);
    }
    return moved;
}

void QJPageView::initPageGuide(int currentPage, const std::string& selectedPicture, const std::string& normalPicture,
                               float centerX, float y, float spacing, int z) {
    if (getPageCount() <= 1) return;
    guideSelected_ = selectedPicture;
    guideNormal_ = normalPicture;
    // Half of the row lies left of the centre: three dots 20 apart around 100 stand at 80, 100 and
    // 120.
    const float firstX = centerX - (getPageCount() - 1) * spacing / 2;
    for (int page = 0; page < getPageCount(); ++page) {
        addChild(QJUI::createSprite(dotPicture(page, currentPage), {firstX + page * spacing, y}), z,
                 kTagFirstDot + page);
    }
}

void QJPageView::updatePageGuide(int currentPage) {
    for (int page = 0; page < getPageCount(); ++page) {
        // Finds nothing when no guide was made, or for pages added after it.
        auto* dot = getChildByTag<Sprite>(kTagFirstDot + page);
        if (dot) QJUtil::replaceSprite(dot, dotPicture(page, currentPage));
    }
}

}  // namespace zivrel
