#pragma once

#include "equip_shop/shop/ShopIcon.h"

namespace zivrel {

/// A skill in the shop, shown by the emblem of its type.
class ShopSkillIcon : public Creatable<ShopSkillIcon, ShopIcon> {
public:
    ShopSkillIcon();

private:
    void initContent() override;
    void initItem(int type);
};

}  // namespace zivrel
