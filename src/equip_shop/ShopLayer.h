#pragma once

#include "equip_shop/common/GridScreen.h"
#include "equip_shop/shop/ShopItem.h"

namespace zivrel {

class ShopScrollView;

/// The shop: costumes and skills for points. Its cells and popups only ask; this screen opens the popups and is the one
/// place where a purchase is booked.
class ShopLayer : public Creatable<ShopLayer, GridScreen> {
public:
    using GridScreen::init;

    /// Tab 1 is the costumes, any other the skills.
    void init(int tab);

    void setReplaceScenePreStart();
    void setReplaceSceneDidFinish();

private:
    void initCustomEvent();
    void chechShowNew();
    void showItemPopup(ShopItem item);
    void showMoneyPopup(ShopItem item);
    void showVideoThanks(int reward);
    void setPurchase(ShopItem item);

    ShopScrollView* costumeGrid_ = nullptr;
    ShopScrollView* skillGrid_ = nullptr;
};

}  // namespace zivrel
