#include "equip_shop/shop/ShopScrollView.h"

#include "equip_shop/shop/ShopCostumeIcon.h"
#include "equip_shop/shop/ShopSkillIcon.h"

namespace zivrel {
namespace {

constexpr int kTagBeforeCells = 99;
constexpr int kZCell = 1;

ShopIcon* createIcon(ShopItem::Kind kind) {
    if (kind == ShopItem::Kind::Costume) return ShopCostumeIcon::create();
    return ShopSkillIcon::create();
}

}  // namespace

void ShopScrollView::init(ShopItem::Kind listType) {
    const int count = ShopItem::count(listType);
    initGrid((count + 1) / 2);
    for (int id = 1; id <= count; ++id) {
        content()->addChild(createIcon(listType), kZCell, kTagBeforeCells + id)->init(id, cellCenter(id));
    }
}

void ShopScrollView::setPuchased(int id) {
    if (ShopIcon* cell = findCell(id)) cell->checkPurchased();
}

void ShopScrollView::setUnlock(int id) {
    if (ShopIcon* cell = findCell(id)) cell->checkUnlock();
}

ShopIcon* ShopScrollView::findCell(int id) const {
    return content()->getChildByTag<ShopIcon>(kTagBeforeCells + id);
}

}  // namespace zivrel
