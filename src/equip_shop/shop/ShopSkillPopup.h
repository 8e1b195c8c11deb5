#pragma once

#include "equip_shop/shop/ShopItemPopup.h"

namespace zivrel {

/// Sells a skill, and then offers to go to the slots.
class ShopSkillPopup : public Creatable<ShopSkillPopup, ShopItemPopup> {
public:
    ShopSkillPopup();

private:
    void initItem(int id, Node* window) override;
    void useAtOnce(int id) override;
};

}  // namespace zivrel
