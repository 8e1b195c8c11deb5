/*
 * Builds a shop cell and sets its state from the save data. The order in `init` matters: the frame
 * carries everything else, the derived class then adds its contents, and the two checks come last
 * because they switch the button, the details and the filter. `checkUnlock` settles those and the
 * NEW badge, and `checkPurchased` then lays the bought picture over an owned item.
 */
#include "equip_shop/shop/ShopIcon.h"

namespace zivrel {
namespace {

enum Tag { kTagFrame = 20, kTagDetails = 30, kTagFilter = 40, kTagBadge = 50 };
enum Depth { kZDetails = 1, kZFrame = 10, kZMark = 20 };

constexpr float kNameFontSize = 20;

}  // namespace

void ShopIcon::init(int id, Vec2 iconPos) {
    // Set before `initContent`, where the derived class looks its item up through `itemId`.
    item_ = {variant_.kind, id};
    initFlame(iconPos);
    initContent();
    initGrayFilter();
    checkUnlock();
    checkPurchased();
}

void ShopIcon::initFlame(Vec2 iconPos) {
    frame_ = QJUI::createButtonOnScrollView(iconPos, PictureSource::Frame, "flame_shop01.png");
    onPress(addChild(frame_, kZFrame, kTagFrame), [this] {
        endShowNew();
        dispatchEvent(ShopItem::showEvent(item_.kind), item_.id);
    });
    details_ = frame_->addChild(Layer::create(), kZDetails, kTagDetails);
}

void ShopIcon::initName(const std::string& name) {
    details_->addChild(createText(name, centeredOn(frame_, variant_.nameY), kNameFontSize), kZContent);
}

void ShopIcon::initMoney(int price) {
    const Vec2 at = centeredOn(frame_, variant_.priceY);
    details_->addChild(createText(pointsText(price), at, variant_.priceFontSize, color::kRed), kZContent);
}

void ShopIcon::initGrayFilter() {
    // Depth 20 puts the filter above the frame's contents at 10 and the details at 1.
    filter_ = frame_->addChild(createCentered("flame_shop_off.png", frame_), kZMark, kTagFilter);
}

void ShopIcon::checkUnlock() {
    const bool onSale = item_.isOnSale();
    // An owned item that is on sale keeps its details and has no filter, but its button is off.
    setMenuEnable(onSale && !item_.isOwned());
    details_->setVisible(onSale);
    setGrayFilterVisible(!onSale);
    if (onSale) chechShowNew();
}

void ShopIcon::checkPurchased() {
    if (item_.isOwned()) setPurchasedVisible();
}

void ShopIcon::setPurchasedVisible() {
    setMenuEnable(false);
    showLogoPurchased();
}

void ShopIcon::showLogoPurchased() {
    frame_->addChild(createCentered("flame_shop_buy.png", frame_), kZMark);
}

BadgePlace ShopIcon::badgePlace() const {
    // Showing and removing both take the badge's place and tag from here.
    return {.position = variant_.badgePosition, .scale = 1, .z = kZMark, .tag = kTagBadge};
}

void ShopIcon::chechShowNew() {
    if (item_.isNew()) showNew();
}

void ShopIcon::endShowNew() {
    item_.markSeen();
    removeNew();
}

}  // namespace zivrel
