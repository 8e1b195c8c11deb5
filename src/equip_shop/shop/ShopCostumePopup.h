#pragma once

#include "equip_shop/shop/ShopItemPopup.h"

namespace zivrel {

/// Sells a costume, and then offers to put it on.
class ShopCostumePopup : public Creatable<ShopCostumePopup, ShopItemPopup> {
public:
    ShopCostumePopup();

private:
    void initItem(int id, Node* window) override;
    void useAtOnce(int id) override;
    void delayClose() { close(); }
};

}  // namespace zivrel
