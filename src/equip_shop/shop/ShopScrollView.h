#pragma once

#include "equip_shop/common/CellGrid.h"
#include "equip_shop/shop/ShopItem.h"

namespace zivrel {

class ShopIcon;

/// One tab of the shop: a cell for every item of a kind.
class ShopScrollView : public Creatable<ShopScrollView, CellGrid> {
public:
    using CellGrid::init;
    void init(ShopItem::Kind listType);

    // The cell of that id, if there is one, reads the save data again: whether it is bought, and whether on sale.

    void setPuchased(int id);
    void setUnlock(int id);

private:
    void initScroll();
    static ShopIcon* createCostumeIcon(int id, Vec2 position);
    static ShopIcon* createSkillIcon(int id, Vec2 position);
    ShopIcon* findCell(int id) const;

    ShopItem::Kind listType_ = ShopItem::Kind::Costume;
};

}  // namespace zivrel
