#pragma once

#include "equip_shop/shop/ShopIcon.h"

namespace zivrel {

/// A costume in the shop, with its charm, stress capacity and type.
class ShopCostumeIcon : public Creatable<ShopCostumeIcon, ShopIcon> {
public:
    ShopCostumeIcon();

private:
    void initContent() override;
    void initItem();
    void initParam(int charm, int stressMax);
    void initType(int type);
};

}  // namespace zivrel
