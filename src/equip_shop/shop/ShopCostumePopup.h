#pragma once

#include "equip_shop/shop/ShopItemPopup.h"

namespace zivrel {

/// Sells a costume, and then offers to put it on.
class ShopCostumePopup : public Creatable<ShopCostumePopup, ShopItemPopup> {
public:
    ShopCostumePopup();

private:
    void initContent() override;
    void initItem();
    void initStatus(int charm, int stressMax);
    void initType(int type);
    void initComment(const std::string& comment);

    void useAtOnce() override;
    void delayClose() { close(); }
};

}  // namespace zivrel
