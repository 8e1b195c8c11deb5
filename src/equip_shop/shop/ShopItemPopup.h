#pragma once

#include <string>
#include <vector>

#include "equip_shop/common/Pieces.h"
#include "equip_shop/shop/ShopItem.h"
#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// Base of the two purchase popups: one item with its price and the buy button. The shop screen books the purchase;
/// a second later the price gives way to a button that offers to use the item at once. With too few points the popup
/// stays as it is under the shop's not-enough-points popup. An item that is owned already is only shown.
class ShopItemPopup : public QJBasePopup {
public:
    bool init() override;
    void init(int id);

protected:
    static constexpr int kZText = 10;

    struct Variant {
        ShopItem::Kind kind;
        const char* useTitle;

        int titleTag;

        /// The four labels of the price block have this tag and the next three.
        int firstPriceTag;

        /// The close button, the use-at-once button and the price panel have the three tags after this one.
        int buyTag;
    };

    explicit ShopItemPopup(const Variant& variant) : variant_(variant), item_{variant.kind} {}

    /// The item's name, picture and description.
    virtual void initContent() = 0;
    virtual void useAtOnce() = 0;

    int itemId() const { return item_.id; }
    void initTitle(const std::string& name, float x);
    void effectPuchase();
    void close();

private:
    void initPopup();
    void initMenu();
    void initPrice(int price);
    void initCustomEvent();
    void setMenuEnabled(bool enabled) { QJUI::buttonSetEnable(buyButton_, enabled); }
    void setCloseMenuVisible(bool visible) { closeButton_->setVisible(visible); }

    bool isAffordable() const;
    void buy();
    void replaceEquipe();
    void updatepurchase();
    void updateMoney();

    Variant variant_;
    ShopItem item_;
    Button* closeButton_ = nullptr;
    Button* buyButton_ = nullptr;
    Button* useButton_ = nullptr;
    Label* heldPoints_ = nullptr;

    /// What vanishes once the item is bought.
    std::vector<Node*> offer_;
};

}  // namespace zivrel
