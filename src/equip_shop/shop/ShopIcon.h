#pragma once

#include "equip_shop/common/Pieces.h"
#include "equip_shop/shop/ShopItem.h"

namespace zivrel {

/// Base of the shop's cells. A cell is locked, on sale or bought; only one on sale takes a touch, which clears its NEW
/// mark and asks the shop for its popup.
class ShopIcon : public Layer {
public:
    using Layer::init;
    void init(int id, Vec2 iconPos);

    // Each reads the save data again.

    void checkUnlock();
    void checkPurchased();

    /// After a booking, which the shop may have refused.
    void setPurchased() { checkPurchased(); }

protected:
    /// Of the pictures and texts that a twin adds.
    static constexpr int kZContent = 10;

    /// What the two kinds of cell place differently; the heights are of lines centred across the frame.
    struct Variant {
        ShopItem::Kind kind;
        float nameY;
        float priceY;
        float priceFontSize;
        Vec2 badgePosition;
    };

    explicit ShopIcon(const Variant& variant) : variant_(variant) {}

    /// Fills `frame`, which is always seen, and `details`, which is hidden while the item is locked.
    virtual void initContent() = 0;
    void initName(const std::string& name);
    void initMoney(int price);

    int itemId() const { return item_.id; }
    Node* frame() const { return frame_; }
    Node* details() const { return details_; }

private:
    void initFlame(Vec2 iconPos);
    void initGrayFilter();
    void setMenuEnable(bool enabled) { QJUI::buttonSetEnable(frame_, enabled); }
    void setGrayFilterVisible(bool visible) { filter_->setVisible(visible); }
    void setPurchasedVisible();
    void showLogoPurchased();

    BadgePlace badgePlace() const;
    void chechShowNew();
    void showNew() { showNewBadge(frame_, badgePlace()); }
    void endShowNew();
    void removeNew() { removeNewBadge(frame_, badgePlace()); }

    Variant variant_;
    ShopItem item_;
    Button* frame_ = nullptr;
    Node* details_ = nullptr;
    Node* filter_ = nullptr;
};

}  // namespace zivrel
