#include "equip_shop/shop/ShopIcon.h"

namespace zivrel {
namespace {

enum Tag { kTagFrame = 20, kTagDetails = 30, kTagFilter = 40, kTagBadge = 50 };
enum Depth { kZDetails = 1, kZFrame = 10, kZMark = 20 };

}  // namespace

void ShopIcon::init(int id, Vec2 position) {
    item_.id = id;
    frame_ = QJUI::createButtonOnScrollView(position, PictureSource::Frame, "flame_shop01.png");
    onPress(addChild(frame_, kZFrame, kTagFrame), [this] { press(); });
    details_ = frame_->addChild(Layer::create(), kZDetails, kTagDetails);
    initContent(id, frame_, details_);
    filter_ = frame_->addChild(createOverlay("flame_shop_off.png"), kZMark, kTagFilter);
    checkUnlock();
    checkPurchased();
}

void ShopIcon::checkUnlock() {
    const bool onSale = item_.isOnSale();
    QJUI::buttonSetEnable(frame_, onSale && !item_.isOwned());
    details_->setVisible(onSale);
    filter_->setVisible(!onSale);
    if (onSale) chechShowNew();
}

void ShopIcon::checkPurchased() {
    if (!item_.isOwned()) return;
    QJUI::buttonSetEnable(frame_, false);
    frame_->addChild(createOverlay("flame_shop_buy.png"), kZMark);
}

void ShopIcon::chechShowNew() {
    setNewBadge(frame_, {.position = badgePosition_, .scale = 1, .z = kZMark, .tag = kTagBadge}, item_.isNew());
}

void ShopIcon::press() {
    item_.markSeen();
    chechShowNew();
    dispatchEvent(ShopItem::showEvent(item_.kind), item_.id);
}

}  // namespace zivrel
