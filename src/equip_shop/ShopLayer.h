#pragma once

#include "equip_shop/common/GridScreen.h"
#include "equip_shop/shop/ShopItem.h"

namespace zivrel {

class ShopItemPopup;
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
    void showNewConstume();
    void removeNewConstume();
    void showNewSkill();
    void removeNewSkill();

    // The handlers of the cells' and the popups' events, whose payload is the item's id.

    void showCostumePopup(const Value& id);
    void showSkillPopup(const Value& id);
    void setPurchaseCostume(const Value& id);
    void setPurchaseSkill(const Value& id);
    void showCostumeMoneyPopup(const Value& id) { showMoneyPopup(true, id.asInt()); }
    void showSkillMoneyPopup(const Value& id) { showMoneyPopup(false, id.asInt()); }

    void showItemPopup(ShopItemPopup* popup, int id, int tag);
    void showMoneyPopup(bool isCostume, int id);
    static void setPuchaseCostumeUpdateDB(int id) { ShopItem{ShopItem::Kind::Costume, id}.purchase(); }
    static void setPuchaseSkillUpdateDB(int id) { ShopItem{ShopItem::Kind::Skill, id}.purchase(); }
    static void showPurchased(ShopScrollView* grid, int id);

    ShopScrollView* costumeGrid_ = nullptr;
    ShopScrollView* skillGrid_ = nullptr;
};

}  // namespace zivrel
