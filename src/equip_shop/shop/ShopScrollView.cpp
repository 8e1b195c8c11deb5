/*
 * Fills a shop tab with one cell for each id from 1 to the item count. A cell is found again by
 * its tag, 99 plus the id, so initScroll and findCell must use the same sum.
 */
#include "equip_shop/shop/ShopScrollView.h"

#include "equip_shop/shop/ShopCostumeIcon.h"
#include "equip_shop/shop/ShopSkillIcon.h"

namespace zivrel {
namespace {

constexpr int kTagBeforeCells = 99;
constexpr int kZCell = 1;

ShopIcon* setUp(ShopIcon* cell, int id, Vec2 position) {
    cell->init(id, position);
    return cell;
}

}  // namespace

void ShopScrollView::init(ShopItem::Kind listType) {
    listType_ = listType;
    initScroll();
}

void ShopScrollView::initScroll() {
    const int count = ShopItem::count(listType_);
    const auto createCell = listType_ == ShopItem::Kind::Costume ? createCostumeIcon : createSkillIcon;
    // Half the count, rounded up: 7 items give 4, and so do 8.
    initGrid((count + 1) / 2);
    for (int id = 1; id <= count; ++id)
        content()->addChild(createCell(id, cellCenter(id)), kZCell, kTagBeforeCells + id);
}

ShopIcon* ShopScrollView::createCostumeIcon(int id, Vec2 position) {
    return setUp(ShopCostumeIcon::create(), id, position);
}

ShopIcon* ShopScrollView::createSkillIcon(int id, Vec2 position) {
    return setUp(ShopSkillIcon::create(), id, position);
}

void ShopScrollView::setPuchased(int id) {
    if (ShopIcon* cell = findCell(id)) cell->setPurchased();
}

void ShopScrollView::setUnlock(int id) {
    if (ShopIcon* cell = findCell(id)) cell->checkUnlock();
}

// An id past the last item has no cell; both callers test for null before they use the result.
ShopIcon* ShopScrollView::findCell(int id) const {
    return content()->getChildByTag<ShopIcon>(kTagBeforeCells + id);
}

}  // namespace zivrel
