/*
 * Lays numbered cells out in two columns inside a scroll view. initGrid must run first, since
 * cellCenter measures from the inner container it sizes.
 */
#include "equip_shop/common/CellGrid.h"

#include <algorithm>

namespace zivrel {
namespace {

constexpr int kTagView = 30;
constexpr int kZView = 10;

constexpr float kViewTop = 890;
constexpr float kViewHeight = 642;
constexpr float kColumnPitch = 288;
constexpr float kRowPitch = 292;

}  // namespace

void CellGrid::initGrid(int rows) {
    const Size inner{visibleSize().width, rows * kRowPitch};
    view_ = addChild(ScrollView::create(), kZView, kTagView);
    view_->setAnchorPoint(anchor::kTop);
    view_->setPosition(inner.width / 2, kViewTop);
    // Two rows need 584, less than 642, so the view shrinks to fit; three need 876 and scroll.
    view_->setContentSize({inner.width, std::min(kViewHeight, inner.height)});
    view_->setInnerContainerSize(inner);
}

Vec2 CellGrid::cellCenter(int id) const {
    // Id 4 gives column 1 and row 1: 144 right of the middle and 438 below the top.
    const int column = (id - 1) % 2;
    const int row = (id - 1) / 2;
    const Size inner = view_->getInnerContainerSize();
    return {inner.width / 2 + (column - 0.5f) * kColumnPitch, inner.height - (row + 0.5f) * kRowPitch};
}

}  // namespace zivrel
