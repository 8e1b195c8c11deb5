#pragma once

#include "equip_shop/equip/EquipCell.h"

namespace zivrel {

/// The last cell of an equipment list, which leads to the matching tab of the shop.
class EquipToShopIcon : public Creatable<EquipToShopIcon, EquipCell> {
public:
    using EquipCell::init;
    void init(bool isCostume, Vec2 position);
    void setIconEnabled(bool enabled) override;

private:
    void initFlame(Vec2 position);

    bool isCostume_ = true;
};

}  // namespace zivrel
