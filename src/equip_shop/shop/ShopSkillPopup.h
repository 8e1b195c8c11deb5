#pragma once

#include "equip_shop/shop/ShopItemPopup.h"

namespace zivrel {

/// Sells a skill, and then offers to go to the slots.
class ShopSkillPopup : public Creatable<ShopSkillPopup, ShopItemPopup> {
public:
    ShopSkillPopup();

private:
    void initContent() override;
    void initItem(int type);
    void initEffectComment(const std::string& comment);

    void useAtOnce() override;
};

}  // namespace zivrel
