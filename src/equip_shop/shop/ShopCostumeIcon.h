#pragma once

#include "equip_shop/shop/ShopIcon.h"

namespace zivrel {

/// A costume in the shop, with its charm, stress capacity and type.
class ShopCostumeIcon : public Creatable<ShopCostumeIcon, ShopIcon> {
public:
    ShopCostumeIcon();

private:
    void initContent(int id, Node* frame, Node* details) override;
};

}  // namespace zivrel
