#pragma once

#include "equip_shop/common/Pieces.h"
#include "equip_shop/shop/ShopItem.h"

namespace zivrel {

/// Base of the shop's cells. A cell is locked, on sale or bought; only one on sale takes a touch, which clears its NEW
/// mark and asks the shop for its popup.
class ShopIcon : public Layer {
public:
    using Layer::init;
    void init(int id, Vec2 position);

    // Each reads the save data again.

    void checkUnlock();
    void checkPurchased();

protected:
    /// Of whatever `initContent` adds, unless it is to lie behind the rest.
    static constexpr int kZContent = 10;

    ShopIcon(ShopItem::Kind kind, Vec2 badgePosition) : item_{kind}, badgePosition_(badgePosition) {}

    /// What goes on `frame` is always seen; what goes on `details` is hidden while the item is locked.
    virtual void initContent(int id, Node* frame, Node* details) = 0;

private:
    void press();
    void chechShowNew();

    ShopItem item_;
    Vec2 badgePosition_;
    Button* frame_ = nullptr;
    Node* details_ = nullptr;
    Node* filter_ = nullptr;
};

}  // namespace zivrel
